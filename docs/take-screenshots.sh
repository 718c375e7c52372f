#!/usr/bin/env bash
# Takes docs/editor.png and docs/locator.png of the real program on a virtual X display: the
# example Axis screen, every caption measured; docs/locator-find-all.png, the same screen
# measured by Edit > Find Captions alone; then docs/editor-9pt.png and
# docs/editor-13pt.png, the editor at those desktop font sizes, driven by keys alone. Needs
# what `scripts/install-deps.sh --with-x` installs; the program must be built (PROGRAM,
# default build/release/src/app/menumaker).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
program="${PROGRAM:-$here/../build/release/src/app/menumaker}"
if [ -z "${DISPLAY:-}" ] || [ "${1:-}" != "--inside" ]; then
  exec xvfb-run -a -s "-screen 0 1180x660x24" "$0" --inside
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$here"/../examples/hangarg.{bmp,jpg,gif} "$work"
# The program keeps its windows' places in the user's configuration: here in the work folder.
export XDG_CONFIG_HOME="$work/config"
(cd "$work" && exec "$program") &
app=$!
trap 'kill $app 2>/dev/null; rm -rf "$work"' EXIT

editor="$(xdotool search --sync --name '^Aircraft Selection Screen Menu Maker$' | head -1)"
xdotool windowmove "$editor" 730 20
sleep 0.5
click() { xdotool mousemove --window "$1" "$2" "$3" click "${4:-1}"; sleep 0.2; }
# The editor's controls sit in its client area, below the menu bar.
bar="${MENU_BAR_HEIGHT:-22}"
click_editor() { click "$editor" "$1" $(($2 + bar)); }

click_editor 16 64   # Axis
click_editor 230 10  # .BMP
click_editor 306 14  # hangarg.bmp, the first entry

# Row label centres in the editor, and the caption rectangles drawn on the example screen.
labels=(60,118 60,146 60,174 60,202 60,230 60,258 60,286 60,314 150,342 150,374 150,410)
rects=("60 120 150 28" "60 170 150 28" "60 220 150 28" "60 270 150 28" "430 120 150 28"
  "430 170 150 28" "430 220 150 28" "430 270 150 28" "60 400 120 28" "260 400 120 28"
  "460 400 120 28")
locator=""
for row in "${!labels[@]}"; do
  IFS=, read -r x y <<<"${labels[$row]}"
  click_editor "$x" "$y"
  if [ -z "$locator" ]; then
    locator="$(xdotool search --sync --name 'Click and drag!' | head -1)"
    xdotool windowmove "$locator" 10 20
    sleep 0.5
  fi
  read -r l t w h <<<"${rects[$row]}"
  # A few units around the drawn box, as a hand would drag, so that the marker shows beside it.
  l=$((l - 4)) t=$((t - 4)) w=$((w + 8)) h=$((h + 8))
  # The picture view starts 4 pixels right and 2 down of the window's corner.
  xdotool mousemove --window "$locator" $((l + 4)) $((t + 2)) mousedown 1
  xdotool mousemove --window "$locator" $((l + w + 4)) $((t + h + 2)) mouseup 1
  sleep 0.2
done
# The last row label again, for the title; then the right button brings the editor forward.
click_editor 150 410
xdotool mousemove --window "$locator" 620 200 click 3
sleep 0.5

import -window "$editor" "$here/editor.png"
import -window "$locator" "$here/locator.png"
echo "Wrote $here/editor.png and $here/locator.png"
click "$editor" 64 357 # "Make  .mnu file": hangarg.txt for the pictures below
kill $app
wait $app 2>/dev/null || true

# Find all: a fresh start, Axis, the bitmap, then Ctrl+F (Edit > Find Captions) shows the
# locator with every caption found.
(cd "$work" && exec "$program") &
app=$!
editor="$(xdotool search --sync --name '^Aircraft Selection Screen Menu Maker$' | head -1)"
xdotool windowmove "$editor" 730 20
sleep 0.5
click_editor 16 64  # Axis
click_editor 230 10 # .BMP
click_editor 306 14 # hangarg.bmp
xdotool windowfocus --sync "$editor"
xdotool key ctrl+f
locator="$(xdotool search --sync --name '^Rectangle locator$' | head -1)"
xdotool windowmove "$locator" 10 20
# Tesseract reads the boxes on a thread of its own; the hint line says when it is done.
sleep "${FIND_ALL_SECONDS:-8}"
xdotool mousemove 1100 600
sleep 0.3
import -window "$locator" "$here/locator-find-all.png"
echo "Wrote $here/locator-find-all.png"
kill $app
wait $app 2>/dev/null || true

# The editor at a desktop font of 9 and of 13 points, set as a desktop sets it (here through
# qt6ct): Axis, "Load settings" of the rows measured above, ".BMP" and the bitmap, all by keys,
# and the focus left on the first row label.
test -f "$work/hangarg.txt"
key() { xdotool key --delay 80 "$@"; sleep 0.3; }
for points in 9 13; do
  mkdir -p "$work/config/qt6ct"
  cat >"$work/config/qt6ct/qt6ct.conf" <<CONF
[Appearance]
style=Fusion
custom_palette=false
[Fonts]
general="DejaVu Sans,$points,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
fixed="DejaVu Sans Mono,$points,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
CONF
  (cd "$work" && XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORMTHEME=qt6ct exec "$program") &
  app=$!
  editor="$(xdotool search --sync --name '^Aircraft Selection Screen Menu Maker$' | head -1)"
  xdotool windowmove "$editor" 20 20
  sleep 0.5
  xdotool windowfocus --sync "$editor"
  key Down Down space # the side options down to Axis
  key Tab Tab Return  # past the picture name to "Load settings"
  key Tab space       # ".BMP"
  key Tab space       # the file list: the example bitmap
  key Tab             # the first row label
  # The window as the screen shows it: the window's own picture can miss a late repaint.
  eval "$(xdotool getwindowgeometry --shell "$editor")"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$here/editor-${points}pt.png"
  kill $app
  wait $app 2>/dev/null || true
done
echo "Wrote $here/editor-9pt.png and $here/editor-13pt.png"
