#!/usr/bin/env bash
# The About window on a desktop of two monitors: it opens on the menu window's monitor. A nested
# X server (Xephyr, inside the Xvfb) with two heads joined by Xinerama, no window manager:
# 1280x1024 at 0,0 and 800x500 at 1280,0.
. "$(dirname "$0")/lib.sh"
NO_WM=1 start_x

# Starts Xephyr on the Xvfb and points DISPLAY at it.
start_two_heads() {
  local host=$DISPLAY
  for _ in 1 2 3; do
    : >"$SCRATCH/heads-display"
    DISPLAY=$host Xephyr -displayfd 7 -screen 1280x1024 -screen 800x500 +xinerama -nolisten tcp \
      7>"$SCRATCH/heads-display" >"$SCRATCH/xephyr.log" 2>&1 &
    local pid=$!
    for _ in $(seq 200); do
      [ -s "$SCRATCH/heads-display" ] && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.05
    done
    if [ -s "$SCRATCH/heads-display" ]; then
      export DISPLAY=":$(cat "$SCRATCH/heads-display")"
      xprop -root >/dev/null 2>&1 && return
    fi
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  echo "FAIL: the nested X server (Xephyr) did not start:" >&2
  cat "$SCRATCH/xephyr.log" >&2
  exit 1
}
start_two_heads
heads=$(xdpyinfo -ext XINERAMA | grep -o 'head #[0-9]*: .*' | tr '\n' ';')
check_eq "the server has the two heads" "head #0: 1280x1024 @ 0,0;head #1: 800x500 @ 1280,0;" "$heads"

# A window's outer rectangle, frame included: "x y width height".
outer() {
  local x y w h extents l=0 r=0 t=0 b=0
  read -r x y w h <<<"$(xprobe info "$1" | head -1)"
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | grep -o '[0-9]*, [0-9]*, [0-9]*, [0-9]*$')
  [ -n "$extents" ] && IFS=', ' read -r l r t b <<<"$extents"
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}
at() { [ "$(outer "$1" | cut -d' ' -f1-2)" = "$2" ]; }
not_at() { [ "$(outer "$1")" != "$2" ]; }
move_menu() {  # move_menu X Y
  xdotool windowmove "$MENU" "$1" "$2"
  eventually at "$MENU" "$1 $2" || fail "$wm: the menu did not move to $1,$2"
}
# Shows the About window by the menu's picture button and checks where its frame stands.
expect_about_at() {  # expect_about_at WHAT "X Y"
  click "$MENU" 550 276  # "О программе..."
  ABOUT=$(window_titled "О программе")
  if [ -z "$ABOUT" ]; then fail "$wm: $1: no About window"; return; fi
  eventually at "$ABOUT" "$2"
  check_eq "$wm: $1" "$2" "$(outer "$ABOUT" | cut -d' ' -f1-2)"
}
close_about() {
  xprobe close "$ABOUT"
  eventually sh -c '! "$XPROBE" list | grep -qF "О программе"' || fail "$wm: the About window did not close"
}
start_menu() {
  rm -rf "$SCRATCH/work" "$SCRATCH/bin"
  make_sandbox start
  launch start
  MENU=$(xprobe wait --class start --timeout 10) || { fail "$wm: the menu window did not appear"; finish; exit 1; }
}

# The second head's bottom-right corner is 2080,500.
for wm in none openbox; do
  if [ "$wm" = openbox ]; then
    openbox --sm-disable >"$SCRATCH/openbox.log" 2>&1 &
    eventually sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" ||
      { fail "openbox did not start on the nested server"; break; }
  fi

  start_menu
  expect_about_at "menu on the first head: the About window at its place" "486 334"
  read -r _ _ w h <<<"$(outer "$ABOUT")"
  # With no frame the second head's place is 1680,260.
  [ "$wm" = none ] && check_eq "none: the About window's outer size" "400 240" "$w $h"
  close_about
  move_menu 1280 10
  expect_about_at "menu moved to the second head: the About window follows, kept on it" \
    "$((2080 - w)) $((500 - h))"
  before=$(outer "$ABOUT")
  xdotool windowmove "$ABOUT" 1300 20  # as the user drags it
  eventually not_at "$ABOUT" "$before" || fail "$wm: the About window did not move"
  read -r x y _ <<<"$(outer "$ABOUT")"
  close_about
  expect_about_at "the same head again: it reopens where it was hidden" "$x $y"
  close_about
  move_menu 244 203
  expect_about_at "menu back on the first head: the same offset there" "$((x - 1280)) $y"
  close_about
  xprobe close "$MENU"
  wait_exit "$PID"
  check_eq "$wm: the menu ends, status 0" 0 "$STATUS"

  # The first showing follows the menu too.
  start_menu
  move_menu 1280 10
  expect_about_at "first showing with the menu on the second head" "$((2080 - w)) $((500 - h))"
  close_about
  xprobe close "$MENU"
  wait_exit "$PID"
  check_eq "$wm: the menu ends again, status 0" 0 "$STATUS"
done
finish
