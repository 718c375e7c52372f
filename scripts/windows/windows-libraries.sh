#!/usr/bin/env bash
# Makes sure the Windows builds of Qt and Tesseract are in the cache and prints the cache's
# folder. The cache is ${XDG_CACHE_HOME:-$HOME/.cache}/menumaker/windows, or
# MENUMAKER_WINDOWS_CACHE. Each library missing there is unpacked from its prebuilt archive in
# ../shared/windows beside the repository when that holds one of this recipe, else built from
# Debian's source packages with the recipe in this folder (about 27 processor-minutes, 3
# minutes on 15 cores, 13 on 2), with MENUMAKER_JOBS compile jobs (default: one per core).
# The Tesseract folder is named by its recipe: a changed recipe builds Tesseract anew and
# leaves Qt as it is.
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

have_qt() {
  [ -f "$cache/$qt/lib/cmake/Qt6/qt.toolchain.cmake" ]
}

have_tesseract() {
  [ -f "$cache/$tesseract/bin/libtesseract53.dll" ] &&
    [ -f "$cache/$tesseract/include/tesseract/capi.h" ]
}

# Moves a whole library folder into the cache in one step, so that the cache never holds one
# half made.
place() {
  rm -rf "${cache:?}/$2"
  mv "$1" "$cache/$2"
}

unpack() {
  local scratch
  scratch=$(mktemp -d "$cache/unpack.XXXXXX")
  echo "Unpacking $1 into $cache" >&2
  tar -xJf "$1" -C "$scratch"
  place "$scratch/$2" "$2"
  rm -rf "$scratch"
}

# A deb-src entry for each Debian source that apt already reads binaries from, with the same
# suites, components and keys (an entry without the key of a deb822 source beside it is refused
# as a conflict). A list that apt cannot read would stop every apt command on the machine, so
# it is taken back when the update fails.
enable_sources() {
  local lists=/etc/apt/sources.list.d/menumaker-deb-src sudo="" list
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  if ! apt-get source --print-uris tesseract >/dev/null 2>&1; then
    if [ -f /etc/apt/sources.list ]; then
      sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list |
        $sudo tee "$lists.list" >/dev/null
    fi
    for list in /etc/apt/sources.list.d/*.sources; do
      [ -f "$list" ] && [ "$list" != "$lists.sources" ] || continue
      sed 's/^Types:.*$/Types: deb-src/' "$list"
      echo
    done | $sudo tee "$lists.sources" >/dev/null
    if ! $sudo apt-get update -qq; then
      $sudo rm -f "$lists.list" "$lists.sources"
      echo "apt could not read Debian's source indexes" >&2
      return 1
    fi
  fi
}

# Builds what the cache lacks in a scratch folder and installs it there, each library moved
# into place once it is whole: a build stopped half-way leaves nothing that looks complete.
build_from_source() {
  local scratch=$cache/build packages=() source lept tess
  "$repo/scripts/install-missing.sh" dpkg-dev build-essential >&2
  enable_sources
  rm -rf "$scratch" && mkdir -p "$scratch/stage"
  have_qt || packages+=(qt6-base)
  have_tesseract || packages+=(leptonlib tesseract)
  (cd "$scratch" && apt-get source -qq "${packages[@]}") >&2
  if ! have_qt; then
    source=$(find "$scratch" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
    "$here/build-qt.sh" "$source" "$scratch/qt" "$scratch/stage/$qt" "$jobs" >&2
    place "$scratch/stage/$qt" "$qt"
  fi
  if ! have_tesseract; then
    lept=$(find "$scratch" -maxdepth 1 -type d -name 'leptonlib-*' | head -n1)
    tess=$(find "$scratch" -maxdepth 1 -type d -name 'tesseract-*' | head -n1)
    "$here/build-tesseract.sh" "$lept" "$tess" "$scratch/tesseract" "$scratch/stage/$tesseract" \
      "$jobs" >&2
    place "$scratch/stage/$tesseract" "$tesseract"
  fi
  rm -rf "$scratch"
}

mkdir -p "$cache"
qt_archive=$prebuilt/$qt-windows-x86_64-mingw-static.tar.xz
tesseract_archive=$prebuilt/$tesseract-windows-x86_64-mingw.tar.xz
have_qt || [ ! -f "$qt_archive" ] || unpack "$qt_archive" "$qt"
have_tesseract || [ ! -f "$tesseract_archive" ] || unpack "$tesseract_archive" "$tesseract"
if ! have_qt || ! have_tesseract; then
  echo "No prebuilt archive of this recipe for what the cache lacks; building it from Debian's sources" >&2
  build_from_source
fi

# Qt's offscreen platform on Windows reads its fonts from the library folder.
mkdir -p "$cache/$qt/lib/fonts"
for f in /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf; do
  ln -sf "$f" "$cache/$qt/lib/fonts/"
done
echo "$cache"
