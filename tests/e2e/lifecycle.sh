#!/usr/bin/env bash
# A program's life at its two edges: started with standard input, output and error closed, and
# ended by the X server going away under it, as every logout does.
. "$(dirname "$0")/lib.sh"
make_sandbox start quillet zandle
for p in tresmod morvish Virektan glombary iexplore xdg-open; do stand_in "$BIN" "$p"; done

# Started with descriptors 0-2 closed: each finds /dev/null there, so its X connection and files
# lie above them, and a normal close still ends it with status 0.
start_x
for program in start quillet zandle; do
  (cd "$WORK" && PATH="$BIN:/usr/bin:/bin" exec "./$program" <&- >&- 2>&-) &
  PID=$!
  WID=$(xprobe wait --class "$program" --timeout 10) || { fail "$program: no window"; continue; }
  for fd in 0 1 2; do
    check_eq "$program started with closed descriptors: $fd is /dev/null" /dev/null \
      "$(readlink "/proc/$PID/fd/$fd")"
  done
  xprobe close "$WID"
  wait_exit "$PID"
  check_eq "$program: closed normally, status 0" 0 "$STATUS"
done
kill "$XVFB_PID"; wait "$XVFB_PID" 2>/dev/null

# The display lost: a private server for each case, the program in a given state, the server
# ended by the signal given. The program says so in one line and ends with status 1. The state is
# seen on screen, and the program has caught up with everything, before the server goes.
#   program  clicks before the server goes (client x y ...)  the state shown  signal
cases=(
  "start   -              menu_shown         TERM"
  "start   550,276        about_shown        KILL"  # the About window open, in its modal loop
  "quillet 92,120         cipher_text_shown  TERM"  # a cipher text loaded into the text box
  "quillet 92,120,92,440  chart_shown        KILL"  # and the speed chart uncovered
  "zandle  92,260         contacts_shown     TERM"  # the support page
  "zandle  -              help_shown         KILL"
)
declare -A opened=([start]=menu_shown [quillet]=viewer_shown [zandle]=help_shown)
for row in "${cases[@]}"; do
  read -r program clicks state signal <<<"$row"
  what="$program (clicks $clicks, server ended by SIG$signal)"
  start_x
  launch "$program"
  WID=$(xprobe wait --class "$program" --timeout 10) || { fail "$what: no window"; continue; }
  check "$what: the window is drawn" eventually "${opened[$program]}" "$WID"
  if [ "$clicks" != - ]; then
    IFS=, read -r -a xy <<<"$clicks"
    for ((i = 0; i < ${#xy[@]}; i += 2)); do click "$WID" "${xy[i]}" "${xy[i + 1]}"; done
  fi
  check "$what: $state before the server goes" eventually "$state" "$WID"
  caught_up "$WID"
  kill -"$signal" "$XVFB_PID"; wait "$XVFB_PID" 2>/dev/null
  wait_exit "$PID" 10
  check_eq "$what: status" 1 "$STATUS"
  check "$what: says the display was lost" \
    grep -qx "$program: the X display was lost" "$SCRATCH/$program.log"
done
XVFB_PID=
finish
