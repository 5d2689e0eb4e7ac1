#!/usr/bin/env bash
# The keyboard focus at start, with no window manager and with one: each program's window takes
# it when shown, so that Enter presses "Меню" in the viewer and the help screen at once; a window
# started minimised takes none.
. "$(dirname "$0")/lib.sh"

# The window that has the keyboard focus, as the X server says: an id, or nothing when the
# focus follows the pointer or is nowhere.
focus() { xdotool getwindowfocus 2>/dev/null | grep -x '[0-9]*'; }
focused() { [ "$(focus)" = "$1" ]; }

for wm in none openbox; do
  if [ "$wm" = none ]; then NO_WM=1 start_x; else start_x; fi

  for program in quillet zandle; do
    rm -rf "$SCRATCH/work" "$SCRATCH/bin"
    make_sandbox "$program"
    stand_in "$WORK" start
    launch "$program"
    WID=$(xprobe wait --class "$program" --timeout 10) || { fail "$wm: no $program window"; continue; }
    eventually focused "$WID"
    check_eq "$wm: $program's window has the focus" "$WID" "$(focus)"
    xdotool key Return
    wait_exit "$PID"
    check_eq "$wm: $program: Enter presses \"Меню\", which ends it" 0 "$STATUS"
    wait_lines "$RECORD" 1
    check_eq "$wm: $program: and starts the menu" "start " "$(recorded)"
  done

  # The menu holds no control that takes the focus; its window and the About window take it.
  rm -rf "$SCRATCH/work" "$SCRATCH/bin"
  make_sandbox start
  launch start
  MENU=$(xprobe wait --class start --timeout 10) || { fail "$wm: no menu window"; continue; }
  eventually focused "$MENU"
  check_eq "$wm: the menu window has the focus" "$MENU" "$(focus)"
  click "$MENU" 550 276  # "О программе..."
  ABOUT=$(window_titled "О программе")
  eventually focused "$ABOUT"
  check_eq "$wm: the About window takes it" "$ABOUT" "$(focus)"
  xprobe close "$ABOUT"
  eventually focused "$MENU"
  check_eq "$wm: closed, the menu has it again" "$MENU" "$(focus)"
  xprobe close "$MENU"
  wait_exit "$PID"
  check_eq "$wm: the menu ends, status 0" 0 "$STATUS"

  # Started minimised, the viewer takes no focus, and Enter presses nothing.
  rm -rf "$SCRATCH/work" "$SCRATCH/bin"
  make_sandbox quillet
  stand_in "$WORK" start
  xdotool mousemove 0 0  # keys go nowhere else by the pointer
  (cd "$WORK" && SHOW_COMMAND=7 PATH="$BIN:/usr/bin:/bin" exec ./quillet) >/dev/null 2>&1 &
  PID=$!
  WID=""
  for _ in $(seq 200); do
    WID=$(xdotool search --class '^quillet$' 2>/dev/null | head -1)
    [ -n "$WID" ] && xprobe info "$WID" | grep -q '^state=\(iconic\|normal\)' && break
    sleep 0.05
  done
  sleep 0.5  # time for a focus that should not come
  check "$wm: minimised, the viewer has no focus (focus: $(focus))" test "$(focus)" != "$WID"
  xdotool key Return
  sleep 0.5
  check "$wm: minimised, Enter presses nothing" kill -0 "$PID"
  check_eq "$wm: minimised, nothing started" "" "$(recorded)"
  kill "$PID"; wait_exit "$PID"
  stop_x
done
finish
