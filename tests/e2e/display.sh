#!/usr/bin/env bash
# Displays the programs cannot use: on 256 colours or fewer each program says so in one line on
# standard error and ends with status 1 before it makes any window; on thousands it runs.
. "$(dirname "$0")/lib.sh"
make_sandbox start quillet zandle

NO_WM=1 DEPTH=8 start_x
for program in start quillet zandle; do
  # A program's first window is a child of the root: xprobe reports each one made once it has
  # said "ready", and the program starts only then.
  xprobe created >"$SCRATCH/created" 2>&1 &
  WATCH=$!
  wait_lines "$SCRATCH/created" 1 || fail "$program on 8 bits: the window watch did not start"
  launch "$program"
  wait_exit "$PID" 10
  sleep 0.3  # the server may still be reading what the program sent before it ended
  kill "$WATCH"; wait "$WATCH" 2>/dev/null
  check_eq "$program on 8 bits: status 1" 1 "$STATUS"
  log=$(grep -v '^QStandardPaths' "$SCRATCH/$program.log")
  check_eq "$program on 8 bits: one line on standard error" 1 "$(wc -l <<<"$log")"
  check "$program on 8 bits: the line says why ($log)" grep -q "^$program: .*256 colours or fewer" <<<"$log"
  check_eq "$program on 8 bits: no window made" ready "$(cat "$SCRATCH/created")"
done
kill "$XVFB_PID"; wait "$XVFB_PID" 2>/dev/null

# Sixteen bits a pixel are thousands of colours: the menu opens.
NO_WM=1 DEPTH=16 start_x
launch start
WID=$(xprobe wait --class start --timeout 10)
check "start on 16 bits: the menu window is shown" test -n "$WID"
[ -n "$WID" ] && xprobe close "$WID"
wait_exit "$PID"
check_eq "start on 16 bits: status 0" 0 "$STATUS"
finish
