#!/usr/bin/env bash
# Builds the small drawing program and writes hangarg.bmp, hangarg.jpg and hangarg.gif, an
# example Axis selection screen, into this folder.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${TMPDIR:-/tmp}/menumaker-examples-build"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" >/dev/null
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$build/make_selection_screen" "$here"
