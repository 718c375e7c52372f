#!/usr/bin/env bash
# Cross-builds the core and its tests for 64-bit Windows with mingw-w64 and runs the tests
# under Wine; installs the Debian packages for that when they are missing.
# MENUMAKER_WINDOWS_BUILD_DIR puts the build elsewhere than build/windows.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-missing.sh cmake ninja-build g++-mingw-w64-x86-64-posix wine wine64 googletest

# No window may wait for a click, with or without a display.
unset DISPLAY WAYLAND_DISPLAY
if [ -n "${MENUMAKER_WINDOWS_BUILD_DIR:-}" ]; then
  cmake --preset windows -B "$MENUMAKER_WINDOWS_BUILD_DIR"
  cmake --build "$MENUMAKER_WINDOWS_BUILD_DIR"
  ctest --preset windows --test-dir "$MENUMAKER_WINDOWS_BUILD_DIR"
else
  cmake --workflow --preset windows
fi
