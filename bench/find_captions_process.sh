#!/usr/bin/env bash
# The whole "menumaker --find-captions" process, start to exit as a script calls it, against
# one bare "tesseract IMAGE - --psm 11" process on the same picture: SCREENS generated screens
# (12) from SEED (1) and the example screens, each timed ROUNDS times (3), the two programs
# taking turns so that both meet the same load. Prints the total of each and their ratio.
# Menu Maker runs as a user starts it, without OMP_THREAD_LIMIT: it limits Tesseract's OpenMP
# threads itself. The bare tesseract gets OMP_THREAD_LIMIT=1, without which its spinning
# threads slow it by orders of magnitude on a loaded machine.
# BENCH_BUILD_DIR builds elsewhere than build/bench.
set -euo pipefail
cd "$(dirname "$0")/.."
screens="${1:-12}"
seed="${2:-1}"
rounds="${ROUNDS:-3}"
goal=1.5

./scripts/install-deps.sh
build="${BENCH_BUILD_DIR:-$(pwd)/build/bench}"
cmake --preset bench -B "$build" >/dev/null
cmake --build "$build" --target menumaker detect_screens >/dev/null
export QT_QPA_PLATFORM=offscreen
unset OMP_THREAD_LIMIT
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

"$build/tools/detect_screens/detect_screens" make "$scratch" "$screens" "$seed"
cp examples/hangarg.bmp examples/hangarg.jpg examples/hangarg.gif "$scratch/"
for example in "$scratch"/hangarg.*; do
  printf 'Britain\nUSA\n' >"$example.txt"
done

# The side whose captions a screen shows, by the names of the other two sides on it.
side_of() {
  if grep -q '^Germany' "$1.txt" && grep -q '^Britain' "$1.txt"; then
    echo usa
  elif grep -q '^Germany' "$1.txt"; then
    echo britain
  else
    echo axis
  fi
}

elapsed_ns() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 || true
  end=$(date +%s%N)
  echo $((end - start))
}

finder=0
tesseract=0
pictures=0
for picture in "$scratch"/*.bmp "$scratch"/*.jpg "$scratch"/*.gif; do
  [ -e "$picture" ] || continue
  side="$(side_of "$picture")"
  pictures=$((pictures + 1))
  for _ in $(seq "$rounds"); do
    finder=$((finder + $(elapsed_ns "$build/src/app/menumaker" --find-captions "$picture" --side "$side")))
    tesseract=$((tesseract + $(OMP_THREAD_LIMIT=1 elapsed_ns tesseract "$picture" - --psm 11)))
  done
done
awk -v f="$finder" -v t="$tesseract" -v n="$((pictures * rounds))" -v goal="$goal" 'BEGIN {
  ratio = f / t
  printf "%-45s %10s %10s %-4s %7s %6s\n", "figure", "finder", "tesseract", "unit", "ratio", "goal"
  printf "%-45s %10.1f %10.1f %-4s %7.3f %6.2f  %s\n", "--find-captions process per picture",
         f / n / 1e6, t / n / 1e6, "ms", ratio, goal, (ratio <= goal) ? "met" : "MISSED"
}'
