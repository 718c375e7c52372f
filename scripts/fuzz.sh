#!/usr/bin/env bash
# Builds the libFuzzer targets over the core, the picture checks and the caption finder's
# regions and runs each for SECONDS (20 by default), starting from the seeds in fuzz/corpus;
# installs clang and its runtime when missing.
# MENUMAKER_FUZZ_BUILD_DIR puts the build elsewhere than build/fuzz. A failing input is
# left in the build directory as crash-*, and the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"

scripts/install-missing.sh cmake ninja-build clang libclang-rt-14-dev qt6-base-dev

build="${MENUMAKER_FUZZ_BUILD_DIR:-build/fuzz}"
cmake --preset fuzz -B "$build"
cmake --build "$build"

# The settings fuzzer writes files at every run; memory is faster than a disk for that.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

status=0
for target in settings_reader settings_lines read_number menu_writer menu_reader image_file \
    caption_regions; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  echo "== fuzz_$target for $seconds s"
  log="$build/fuzz_$target.log"
  if ! "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$build/" "$corpus" "fuzz/corpus/$target" 2>"$log"; then
    status=1
    tail -n 40 "$log"
  fi
  grep -E "stat::number_of_executed_units|stat::new_units_added" "$log" || true
done
exit "$status"
