#!/usr/bin/env bash
# Takes docs/windows-editor.png: the packed Windows program under Wine on a virtual display,
# in a folder with the example screen. Needs the zip of scripts/windows-package.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
version=$(sed -n 's/^project(MenuMaker VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export WINEPREFIX=$scratch/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
wineboot -i >/dev/null 2>&1
unzip -q "build/windows/menumaker-$version-win64.zip" -d "$scratch"
cp examples/hangarg.bmp "$scratch/"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  cd "$1" && wine "$2" . &
  for _ in $(seq 60); do
    id=$(xdotool search --name "Aircraft Selection Screen Menu Maker" 2>/dev/null | head -n1) && break
    sleep 1
  done
  sleep 3
  import -window "$id" "$3/windows-editor.png"
  wineserver -k' _ "$scratch" "$scratch/menumaker-$version-win64/menumaker.exe" "$repo/docs"
echo "wrote docs/windows-editor.png"
