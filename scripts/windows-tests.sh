#!/usr/bin/env bash
# Cross-builds Menu Maker and all its tests for 64-bit Windows with mingw-w64 against the
# cached Qt and Tesseract for Windows (scripts/windows/windows-libraries.sh fills the cache),
# runs the tests under Wine on Qt's offscreen platform, then packs the zip and the installer
# and runs the packed program under Wine and Xvfb (scripts/windows/smoke-test.sh).
# MENUMAKER_WINDOWS_BUILD_DIR puts the test build elsewhere than build/windows.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-missing.sh cmake ninja-build g++-mingw-w64-x86-64-posix wine wine64 googletest \
  xvfb xauth x11-utils unzip
cache=$(scripts/windows/windows-libraries.sh)
export MENUMAKER_WINDOWS_CACHE=$cache
jobs=${MENUMAKER_JOBS:-$(nproc)}

# No window may wait for a click, with or without a display.
(
  unset DISPLAY WAYLAND_DISPLAY
  build=${MENUMAKER_WINDOWS_BUILD_DIR:-build/windows}
  cmake --preset windows -B "$build"
  cmake --build "$build" -j "$jobs"
  # The test preset would run the tests of the preset's own folder whatever --test-dir says:
  # its settings are given here instead.
  (cd "$build" && QT_QPA_PLATFORM=offscreen OMP_THREAD_LIMIT=1 ctest -j "$jobs" \
    --output-on-failure --no-tests=error --timeout 900)
)
scripts/windows-package.sh
scripts/windows/smoke-test.sh
