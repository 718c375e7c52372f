#!/usr/bin/env bash
# Builds the benchmarks (preset "bench", in build/bench) and runs them all under a private
# Xvfb server. Prints one table: for each figure the tool's value and its baseline's,
# measured side by side in this run, their ratio and the goal for that ratio.
# BENCH_ROUNDS sets how many alternating runs the start-up and memory figures take (15);
# BENCH_BUILD_DIR builds elsewhere than build/bench; BENCH_JOBS sets the build's jobs (6).
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${BENCH_ROUNDS:-15}"

./scripts/install-deps.sh --with-x
# What only the benchmarks need: the start-up probe watches the X server through DAMAGE.
scripts/install-missing.sh libxcb1-dev libxcb-damage0-dev

build="${BENCH_BUILD_DIR:-$(pwd)/build/bench}"
cmake --preset bench -B "$build" >/dev/null
cmake --build "$build" -j "${BENCH_JOBS:-6}"
tool="$build/src/app/menumaker"
bench="$build/bench"

scratch="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# On a machine shared with other work, the X server and the programs timed run at the highest
# priority where that may be raised (as root), so that the other work disturbs them less; the
# tool and its baselines are timed alike either way.
priority=()
if [ "$(id -u)" -eq 0 ]; then
  priority=(nice -n -20)
fi

# A display of our own, so that no window of the desktop takes part.
display_number=97
while [ -e "/tmp/.X11-unix/X$display_number" ] || [ -e "/tmp/.X$display_number-lock" ]; do
  display_number=$((display_number + 1))
done
if command -v Xvfb >/dev/null; then
  "${priority[@]}" Xvfb ":$display_number" -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do
    xdpyinfo -display ":$display_number" >/dev/null 2>&1 && break
    sleep 0.1
  done
  export DISPLAY=":$display_number" QT_QPA_PLATFORM=xcb
else
  echo "bench/run.sh: no Xvfb; in-process figures on the offscreen platform, no start-up" >&2
  export QT_QPA_PLATFORM=offscreen
fi
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The program keeps its windows' places in the user's configuration: here in the scratch folder.
export XDG_CONFIG_HOME="$scratch/config"
results="$scratch/results"
: >"$results"

# Start-up, in an empty working directory so that the file list has nothing to read: against
# the plain form (bench/baseline/plain_form.cpp), and, for information, a bare window and one
# with a label.
mkdir "$scratch/empty"
if [ "$QT_QPA_PLATFORM" = xcb ] && [ -x "$bench/startup_probe" ]; then
  echo "start-up ..." >&2
  "${priority[@]}" "$bench/startup_probe" "$rounds" "$scratch/empty" "start-up" "$tool" \
    "$bench/plain_form" >>"$results"
  for baseline in bare_window text_window; do
    "${priority[@]}" "$bench/startup_probe" "$rounds" "$scratch/empty" "start-up vs $baseline" \
      "$tool" "$bench/$baseline" | sed 's/\t[0-9.]*$/\t0/' >>"$results"
  done
fi

echo "choosing an image ..." >&2
"$bench/choose_image_bench" >>"$results"
echo "click to measure ..." >&2
"$bench/click_measure_bench" >>"$results"
echo "the file list ..." >&2
"$bench/file_list_bench" >>"$results"
echo "work no longer wanted ..." >&2
"$bench/stale_work_bench" >>"$results"

# Memory: separate processes, alternating, medians of VmRSS and VmHWM: the tool with both
# windows and a BMP against the plain form with its second window showing the same BMP, and,
# for information, a bare window.
echo "memory ..." >&2
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
for i in $(seq "$rounds"); do
  (cd "$scratch/empty" && "$bench/tool_memory") | grep '^MEMORY' >>"$scratch/mem_tool"
  (cd "$scratch/empty" && "$bench/plain_form" --report-memory) | grep '^MEMORY' >>"$scratch/mem_plain"
  (cd "$scratch/empty" && "$bench/bare_window" --report-memory) | grep '^MEMORY' >>"$scratch/mem_bare"
done
for field in 2:VmRSS 3:VmHWM; do
  column="${field%%:*}"
  name="${field#*:}"
  t=$(cut -f"$column" "$scratch/mem_tool" | median)
  p=$(cut -f"$column" "$scratch/mem_plain" | median)
  b=$(cut -f"$column" "$scratch/mem_bare" | median)
  printf 'RESULT\tmemory %s, both windows and a BMP\t%s\t%s\tKiB\t1.25\n' "$name" "$t" "$p" >>"$results"
  printf 'RESULT\tmemory %s vs a bare window\t%s\t%s\tKiB\t0\n' "$name" "$t" "$b" >>"$results"
done

echo
echo "platform: $QT_QPA_PLATFORM; start-up and memory: medians of $rounds alternating runs"
grep '^RESULT' "$results" | awk -F'\t' '
  BEGIN {
    printf "%-50s %12s %12s %-4s %7s %6s  %s\n", "figure", "tool", "baseline", "unit", "ratio", "goal", ""
  }
  {
    ratio = ($4 > 0) ? $3 / $4 : 0
    # A goal of 0: a figure for information, with no line to meet.
    if ($6 > 0)
      printf "%-50s %12.1f %12.1f %-4s %7.3f %6.2f  %s\n", $2, $3, $4, $5, ratio, $6, (ratio <= $6) ? "met" : "MISSED"
    else
      printf "%-50s %12.1f %12.1f %-4s %7.3f %6s\n", $2, $3, $4, $5, ratio, "-"
  }'
