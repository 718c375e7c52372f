#!/usr/bin/env bash
# Makes sure the Windows builds of Qt and Tesseract are in the cache and prints the cache's
# folder. The cache is ${XDG_CACHE_HOME:-$HOME/.cache}/menumaker/windows, or
# MENUMAKER_WINDOWS_CACHE. Each library missing there is unpacked from its prebuilt archive in
# ../shared/windows beside the repository when that holds one of this recipe, else built from
# Debian's source packages with the recipe in this folder (Qt 25-30 minutes on 2 cores,
# Tesseract a few). The Tesseract folder is named by its recipe: a changed recipe builds
# Tesseract anew and leaves Qt as it is.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
cache=${MENUMAKER_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/menumaker/windows}
qt=qt-6.4.2
# Named by the recipe it was built with (cmake/windows-libraries.cmake names it the same way).
tesseract=tesseract-5.3.0-$(for part in build-tesseract.sh tesseract-random-seed.patch mingw-w64-posix.cmake; do
  sha256sum <"$here/$part" | cut -c1-64
done | tr -d '\n' | sha256sum | cut -c1-12)
prebuilt=$repo/../shared/windows
jobs=${MENUMAKER_JOBS:-$(nproc)}

"$repo/scripts/install-missing.sh" cmake ninja-build g++-mingw-w64-x86-64-posix \
  qt6-base-dev-tools fonts-dejavu-core tesseract-ocr-eng xz-utils >&2

qt_complete() {
  [ -f "$cache/$qt/lib/cmake/Qt6/qt.toolchain.cmake" ]
}

tesseract_complete() {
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

# A deb-src entry for each Debian source that apt already reads binaries from, with the same
# suites, components and keys.
enable_sources() {
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  if ! apt-get source --print-uris tesseract >/dev/null 2>&1; then
    if [ -f /etc/apt/sources.list ]; then
      sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list |
        $sudo tee /etc/apt/sources.list.d/menumaker-deb-src.list >/dev/null
    fi
    for list in /etc/apt/sources.list.d/*.sources; do
      [ -f "$list" ] && [ "${list##*/}" != menumaker-deb-src.sources ] || continue
      sed 's/^Types:.*$/Types: deb-src/' "$list"
      echo
    done | $sudo tee /etc/apt/sources.list.d/menumaker-deb-src.sources >/dev/null
    $sudo apt-get update -qq
  fi
}

# Builds library $1 (qt, tesseract) from Debian's source packages.
build_from_source() {
  local scratch=$cache/build
  "$repo/scripts/install-missing.sh" dpkg-dev build-essential >&2
  enable_sources
  rm -rf "$scratch" && mkdir -p "$scratch"
  if [ "$1" = qt ]; then
    (cd "$scratch" && apt-get source -qq qt6-base) >&2
    "$here/build-qt.sh" "$(find "$scratch" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)" \
      "$scratch/qt" "$cache/$qt" "$jobs" >&2
  else
    (cd "$scratch" && apt-get source -qq leptonlib tesseract) >&2
    local lept tess
    lept=$(find "$scratch" -maxdepth 1 -type d \( -name 'leptonlib-*' -o -name 'leptonica-*' \) | head -n1)
    tess=$(find "$scratch" -maxdepth 1 -type d -name 'tesseract-*' | head -n1)
    rm -rf "${cache:?}/$tesseract"
    "$here/build-tesseract.sh" "$lept" "$tess" "$scratch/tesseract" "$cache/$tesseract" "$jobs" >&2
  fi
  rm -rf "$scratch"
}

# Unpacks library $1 (qt, tesseract) into the cache folder $2 from the prebuilt archive $3
# when there is one, else builds it.
fill() {
  if [ -f "$prebuilt/$3" ]; then
    unpack "$prebuilt/$3" "$2"
  else
    echo "No prebuilt $2 for Windows; building it from Debian's sources" >&2
    build_from_source "$1"
  fi
}

mkdir -p "$cache"
qt_complete || fill qt "$qt" "$qt-windows-x86_64-mingw-static.tar.xz"
tesseract_complete || fill tesseract "$tesseract" "$tesseract-windows-x86_64-mingw.tar.xz"

# Qt's offscreen platform on Windows reads its fonts from the library folder.
mkdir -p "$cache/$qt/lib/fonts"
for f in /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf; do
  ln -sf "$f" "$cache/$qt/lib/fonts/"
done
echo "$cache"
