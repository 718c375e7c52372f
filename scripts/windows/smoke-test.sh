#!/usr/bin/env bash
# Runs the packed Windows program under Wine, unpacked into a folder whose name holds
# non-ASCII letters, and checks it against the Linux build: --find-captions prints the same
# bytes, --make writes the same menu file from the same settings file, --dump prints it the
# same, and the windows come up under Xvfb.
# usage: smoke-test.sh [LINUX_PROGRAM]   (default build/ci/src/app/menumaker)
set -euo pipefail
cd "$(dirname "$0")/../.."
repo=$(pwd)
linux=${1:-$repo/build/ci/src/app/menumaker}
version=$(sed -n 's/^project(MenuMaker VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
zip=$repo/build/windows/menumaker-$version-win64.zip
[ -x "$linux" ] || { echo "no Linux program at $linux" >&2; exit 2; }
[ -f "$zip" ] || { echo "no package at $zip: run scripts/windows-package.sh" >&2; exit 2; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The tests' Wine prefix when there is one: a new prefix spends minutes on its first window.
export WINEPREFIX=${MENUMAKER_WINE_PREFIX:-$repo/build/windows/wineprefix}
export WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
unset DISPLAY WAYLAND_DISPLAY
wineboot -i >/dev/null 2>&1

program_folder="$scratch/Flugzeuge Übersicht/飞机"
mkdir -p "$program_folder"
unzip -q "$zip" -d "$program_folder"
exe="$program_folder/menumaker-$version-win64/menumaker.exe"
work="$scratch/Arbeit Ü/飞机"
mkdir -p "$work/linux" "$work/windows"
cp examples/hangarg.bmp "$work/"

failures=0
same() { # what, linux file, windows file
  if cmp -s "$2" "$3"; then echo "same on Windows: $1"; else
    echo "DIFFERENT on Windows: $1" >&2; diff <(od -c "$2") <(od -c "$3") | head -20 >&2
    failures=$((failures + 1)); fi
}

(cd "$work" && "$linux" --find-captions hangarg.bmp --side axis >linux/found.txt)
(cd "$work" && wine "$exe" --find-captions hangarg.bmp --side axis >windows/found.txt 2>windows/found.err)
same "--find-captions hangarg.bmp --side axis" "$work/linux/found.txt" "$work/windows/found.txt"

# A settings file from what was found: caption, L, T, W, H of each row, CR LF.
awk -F'\t' '{ printf "%s\r\n%s\r\n%s\r\n%s\r\n%s\r\n", $2, $3, $4, $5, $6 }' \
  "$work/linux/found.txt" >"$work/linux/hangarg.txt"
cp "$work/linux/hangarg.txt" "$work/windows/hangarg.txt"
(cd "$work/linux" && "$linux" --make axis)
(cd "$work/windows" && wine "$exe" --make axis)
same "--make axis: hangarg.mnu" "$work/linux/hangarg.mnu" "$work/windows/hangarg.mnu"
same "--make axis leaves hangarg.txt" "$work/linux/hangarg.txt" "$work/windows/hangarg.txt"
(cd "$work/linux" && "$linux" --dump hangarg.mnu >dump.txt)
(cd "$work/windows" && wine "$exe" --dump hangarg.mnu >dump.txt)
same "--dump hangarg.mnu" "$work/linux/dump.txt" "$work/windows/dump.txt"

# The windows: the editor comes up on a virtual display (a busy machine may take minutes).
# The Wine server of the runs above knows no display: it must end before the windows start.
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  cd "$1" && wine "$2" &
  for _ in $(seq 300); do
    if xwininfo -root -tree 2>/dev/null | grep -q "Aircraft Selection Screen Menu Maker"; then
      echo "the editor window is up"; wineserver -k; exit 0
    fi
    sleep 1
  done
  echo "the editor window did not come up" >&2; wineserver -k; exit 1' _ "$work" "$exe" ||
  failures=$((failures + 1))

wineserver -k 2>/dev/null || true
[ "$failures" -eq 0 ] && echo "Windows smoke test passed" || { echo "$failures differences" >&2; exit 1; }
