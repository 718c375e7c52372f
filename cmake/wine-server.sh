#!/bin/sh
# Starts the Wine server of the tests' prefix before the tests run, or stops it after them.
# A server started by a test's program would keep that program's output pipe open, and ctest
# waits for the pipe, not the program: the test would last until the server ends. So one
# server starts here with no pipe of ctest's and outlives every test, and the prefix is made
# once, its services started with it, before any test runs.
# usage: wine-server.sh start WINESERVER WINEBOOT_COMMAND...
#        wine-server.sh stop WINESERVER
set -u
action=$1 server=$2
shift 2
case $action in
start)
  mkdir -p "$WINEPREFIX" || exit
  # A server left from an earlier run may be one that ends with its last program: it goes.
  "$server" -k >/dev/null 2>&1
  "$server" -w >/dev/null 2>&1
  # Lingers five minutes after its last program, should the run be stopped before "stop".
  "$server" -p300 </dev/null >/dev/null 2>&1 || exit
  log=$WINEPREFIX/../wineboot.log
  "$@" </dev/null >"$log" 2>&1
  status=$?
  [ "$status" -eq 0 ] || cat "$log"
  exit "$status"
  ;;
stop)
  "$server" -k </dev/null >/dev/null 2>&1
  exit 0
  ;;
esac
echo "usage: wine-server.sh start|stop WINESERVER [COMMAND...]" >&2
exit 2
