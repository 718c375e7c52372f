#!/usr/bin/env bash
# Builds Menu Maker for 64-bit Windows and packs it twice: a zip that runs from any folder
# (build/windows/menumaker-VERSION-win64.zip) and a per-user installer
# (build/windows/menumaker-VERSION-win64-setup.exe). Qt and Tesseract for Windows come from
# the cache that scripts/windows/windows-libraries.sh fills.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)

scripts/install-missing.sh cmake ninja-build g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 \
  nsis zip tesseract-ocr-eng qt6-base-dev-tools
cache=$(scripts/windows/windows-libraries.sh)
export MENUMAKER_WINDOWS_CACHE=$cache

version=$(sed -n 's/^project(MenuMaker VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=menumaker-$version-win64
out=$repo/build/windows
stage=$out/stage/$name

cmake --preset windows-package
cmake --build --preset windows-package

rm -rf "$out/stage" && mkdir -p "$stage/tessdata" "$stage/examples" "$stage/licenses"
x86_64-w64-mingw32-strip -o "$stage/menumaker.exe" build/windows-package/bin/menumaker.exe
cp build/windows-package/bin/libtesseract53.dll "$stage/"
cp /usr/share/tesseract-ocr/5/tessdata/eng.traineddata "$stage/tessdata/"
cp examples/hangarg.bmp examples/hangarg.jpg examples/hangarg.gif "$stage/examples/"
cp data/icons/menumaker.ico README.md "$stage/"
cp LICENSE "$stage/LICENSE.txt"
# What the program carries of others: Qt (LGPL 3, which builds on the GPL 3) with the libraries
# it bundles, Tesseract and its English data (Apache 2.0), Leptonica (BSD 2); each with the
# copyright file of the Debian package it was built from, which names every part and its terms.
lic=$stage/licenses
cp /usr/share/common-licenses/LGPL-3 "$lic/Qt-LGPL-3.0.txt"
cp /usr/share/common-licenses/GPL-3 "$lic/GPL-3.0.txt"
cp /usr/share/doc/libqt6core6/copyright "$lic/Qt-copyright.txt"
cp /usr/share/common-licenses/Apache-2.0 "$lic/Tesseract-Apache-2.0.txt"
cp /usr/share/doc/libtesseract5/copyright "$lic/Tesseract-copyright.txt"
cp /usr/share/doc/tesseract-ocr-eng/copyright "$lic/Tesseract-English-data-copyright.txt"
cp /usr/share/doc/liblept5/copyright "$lic/Leptonica-copyright.txt"
cp scripts/windows/third-party.md "$lic/README.md"

rm -f "$out/$name.zip" "$out/$name-setup.exe"
(cd "$out/stage" && TZ=UTC zip -qrX "$out/$name.zip" "$name")
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$out/$name-setup.exe" \
  scripts/windows/installer.nsi
ls -l "$out/$name.zip" "$out/$name-setup.exe"
