#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need; does nothing when
# all of them are present. --with-x adds what the screenshots and benchmarks need.
set -euo pipefail
cd "$(dirname "$0")"

packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-private-dev libgl-dev
  fonts-dejavu-core fonts-dejavu-extra fonts-liberation xfonts-base xfonts-75dpi fonts-terminus-otb
  libtesseract-dev tesseract-ocr tesseract-ocr-eng
  appstream
)
if [ "${1:-}" = "--with-x" ]; then
  packages+=(xvfb xauth x11-utils xdotool imagemagick qt6ct)
fi
./install-missing.sh "${packages[@]}"
