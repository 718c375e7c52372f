#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) over the sources of the program and its tools,
# in parallel, with the compile database of a build: build/ci unless BUILD_DIR is given,
# which must have been built (the Qt code generators' output is part of it). Installs
# clang-tidy 16 when it is missing: clang-tidy 14 cannot read every C++20 form the code uses.
# Exits non-zero when any check finds something.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/ci}"
scripts/install-missing.sh clang-tidy-16
# The build's flags are GCC's: a warning option clang does not know is no finding.
run-clang-tidy-16 -p "$build" -j "$(nproc)" -quiet -extra-arg=-Wno-unknown-warning-option \
  "$PWD/(src|tools)/"
