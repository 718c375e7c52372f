#!/usr/bin/env bash
# Makes sure the Windows builds of Qt and Tesseract are in the cache and prints the cache's
# folder. The cache is ${XDG_CACHE_HOME:-$HOME/.cache}/menumaker/windows, or
# MENUMAKER_WINDOWS_CACHE. An empty cache is filled from the prebuilt archives in
# ../shared/windows beside the repository when they are there, else by building both from
# Debian's source packages with the recipe in this folder (25-30 minutes on 2 cores).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
cache=${MENUMAKER_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/menumaker/windows}
qt=qt-6.4.2
tesseract=tesseract-5.3.0
prebuilt=$repo/../shared/windows
jobs=$(nproc)

"$repo/scripts/install-missing.sh" cmake ninja-build g++-mingw-w64-x86-64-posix \
  qt6-base-dev-tools fonts-dejavu-core tesseract-ocr-eng xz-utils >&2

complete() {
  [ -f "$cache/$qt/lib/cmake/Qt6/qt.toolchain.cmake" ] &&
    [ -f "$cache/$tesseract/bin/libtesseract53.dll" ] &&
    [ -f "$cache/$tesseract/include/tesseract/capi.h" ]
}

unpack() {
  local scratch
  scratch=$(mktemp -d "$cache/unpack.XXXXXX")
  echo "Unpacking $1 into $cache" >&2
  tar -xJf "$1" -C "$scratch"
  rm -rf "${cache:?}/$2"
  mv "$scratch/$2" "$cache/$2"
  rm -rf "$scratch"
}

# A deb-src line for each Debian source that apt already reads binaries from.
enable_sources() {
  local list=/etc/apt/sources.list.d/menumaker-deb-src.list sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  if ! apt-get source --print-uris qt6-base >/dev/null 2>&1; then
    apt-get indextargets --format '$(REPO) $(RELEASE) $(COMPONENT)' 'Identifier: Packages' |
      sort -u | sed 's/^/deb-src /' | $sudo tee "$list" >/dev/null
    $sudo apt-get update -qq
  fi
}

build_from_source() {
  local scratch=$cache/build
  "$repo/scripts/install-missing.sh" dpkg-dev build-essential >&2
  enable_sources
  rm -rf "$scratch" && mkdir -p "$scratch"
  (cd "$scratch" && apt-get source -qq qt6-base leptonlib tesseract) >&2
  local qtsrc lept tess
  qtsrc=$(find "$scratch" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
  lept=$(find "$scratch" -maxdepth 1 -type d -name 'leptonlib-*' -o -maxdepth 1 -type d -name 'leptonica-*' | head -n1)
  tess=$(find "$scratch" -maxdepth 1 -type d -name 'tesseract-*' | head -n1)
  "$here/build-qt.sh" "$qtsrc" "$scratch/qt" "$cache/$qt" "$jobs" >&2
  "$here/build-tesseract.sh" "$lept" "$tess" "$scratch/tesseract" "$cache/$tesseract" "$jobs" >&2
  rm -rf "$scratch"
}

mkdir -p "$cache"
if ! complete; then
  if [ -f "$prebuilt/$qt-windows-x86_64-mingw-static.tar.xz" ] &&
     [ -f "$prebuilt/$tesseract-leptonica-1.82.0-windows-x86_64-mingw.tar.xz" ]; then
    unpack "$prebuilt/$qt-windows-x86_64-mingw-static.tar.xz" "$qt"
    unpack "$prebuilt/$tesseract-leptonica-1.82.0-windows-x86_64-mingw.tar.xz" "$tesseract"
  else
    echo "No prebuilt Qt and Tesseract for Windows; building them from Debian's sources" >&2
    build_from_source
  fi
fi

# Qt's offscreen platform on Windows reads its fonts from the library folder.
mkdir -p "$cache/$qt/lib/fonts"
for f in /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf; do
  ln -sf "$f" "$cache/$qt/lib/fonts/"
done
echo "$cache"
