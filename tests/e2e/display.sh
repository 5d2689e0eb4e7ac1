#!/usr/bin/env bash
# Displays the programs cannot use: on 256 colours or fewer each program says so in one line on
# standard error and ends with status 1 before it makes any window; on thousands it runs.
. "$(dirname "$0")/lib.sh"
make_sandbox start quillet zandle

NO_WM=1 DEPTH=8 start_x
# A program's first window is a child of the root. xprobe reports each one made from its "ready"
# on, and on SIGUSR1 says "seen" once it has reported every one made before. One watch for all
# three: it is a client throughout, so the server does not reset between the programs.
"$XPROBE" created --timeout 120 >"$SCRATCH/created" &  # not through the function: $! is xprobe
WATCH=$!
wait_lines "$SCRATCH/created" 1 || fail "the window watch did not start"
# The windows reported between the watch's (N-1)th "seen" and its Nth ("ready" counts as one).
windows_made() {  # windows_made N
  kill -USR1 "$WATCH"
  for _ in $(seq 100); do [ "$(grep -c '^seen$' "$SCRATCH/created")" -ge "$1" ] && break; sleep 0.05; done
  [ "$(grep -c '^seen$' "$SCRATCH/created")" -ge "$1" ] || { echo "(the watch did not answer)"; return; }
  awk -v n="$1" '$0 == "ready" || $0 == "seen" { m++; next } m == n' "$SCRATCH/created"
}
round=0
for program in start quillet zandle; do
  launch "$program"
  wait_exit "$PID" 10
  check_eq "$program on 8 bits: status 1" 1 "$STATUS"
  log=$(grep -v '^QStandardPaths' "$SCRATCH/$program.log")
  check_eq "$program on 8 bits: one line on standard error" 1 "$(wc -l <<<"$log")"
  check "$program on 8 bits: the line says why ($log)" grep -q "^$program: .*256 colours or fewer" <<<"$log"
  round=$((round + 1))
  check_eq "$program on 8 bits: no window made" "" "$(windows_made "$round")"
done
kill "$WATCH"; wait "$WATCH"
check_eq "the window watch lasted to the end" 0 "$?"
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
