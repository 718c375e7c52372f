#!/bin/sh
# Runs a Qt Test program and prints its log. Under Wine a program with no console of its own
# sends Qt Test's log to the debugger, so the log goes to a file and is printed from there.
# usage: qt_test_log.sh LOG_FILE LOG_FILE_AS_THE_PROGRAM_NAMES_IT COMMAND...
log=$1 named=$2
shift 2
rm -f "$log"
"$@" -o "$named,txt"
status=$?
[ -f "$log" ] && cat "$log"
# A run that chose its log gets Qt Test's own exit code, which counts no skips: a skip and no
# failure ends with 77, as the test's main would end without the log option (ctest's skip).
if [ "$status" -eq 0 ] && [ -f "$log" ] && grep -q '^SKIP   :' "$log"; then
  exit 77
fi
exit $status
