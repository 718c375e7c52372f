#!/usr/bin/env bash
# Builds the caption finder's benchmark (preset "bench", in build/bench) and runs it over
# CLEAN_SCREENS (60) of the clean series from CLEAN_SEED (1) and HARD_SCREENS (120) of the
# hard series from HARD_SEED (1): per style the share of rows found right, wrong and not found,
# and the time per screen against one bare "tesseract IMAGE - --psm 11" pass over the same file,
# measured in the same run (DETECT_BENCH_ROWS_ONLY=1: the rows only, in about half the time).
# Final figures come from seeds nobody tuned the finder on.
set -euo pipefail
cd "$(dirname "$0")/.."
clean_screens="${1:-60}"
clean_seed="${2:-1}"
hard_screens="${3:-120}"
hard_seed="${4:-1}"

./scripts/install-deps.sh
build="${BENCH_BUILD_DIR:-$(pwd)/build/bench}"
cmake --preset bench -B "$build" >/dev/null
cmake --build "$build" --target detect_bench
# One OpenMP thread for Tesseract, as in the finder: on a loaded machine its spinning threads
# otherwise slow a bare run by orders of magnitude.
export QT_QPA_PLATFORM=offscreen OMP_THREAD_LIMIT=1
results="$(mktemp)"
trap 'rm -f "$results"' EXIT

# Rows missed or given a wrong rectangle are listed on standard error, among Tesseract's own
# remarks; they are kept in a log beside the build, and the wrong ones shown.
log="$build/detect_bench.log"
if ! "$build/bench/detect_bench" "$clean_screens" "$clean_seed" "$hard_screens" "$hard_seed" 2>"$log" | tee "$results" | grep -v '^RESULT'; then
  echo "detect_bench failed; the end of $log:" >&2
  tail -n 20 "$log" >&2
  exit 1
fi
grep '^WRONG ' "$log" || true
echo "rows missed or wrong, one line each: $log"
grep '^RESULT' "$results" | awk -F'\t' '
  BEGIN {
    printf "%-55s %10s %10s %-4s %7s %6s  %s\n", "figure", "finder", "tesseract", "unit", "ratio", "goal", ""
  }
  {
    ratio = ($4 > 0) ? $3 / $4 : 0
    verdict = (ratio <= $6) ? "met" : "MISSED"
    printf "%-55s %10.1f %10.1f %-4s %7.3f %6.2f  %s\n", $2, $3, $4, $5, ratio, $6, verdict
  }'
