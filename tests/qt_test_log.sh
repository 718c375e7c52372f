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
exit $status
