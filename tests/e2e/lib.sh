# Shared by the end-to-end scripts: a private X server with a window manager, a sandbox folder
# with stand-in programs that record that they ran, and small assertions.
# Needs: PACKAGE (the built package folder), XPROBE (the probe tool).
set -u

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
check() {  # check "what" command...
  local what=$1; shift
  if "$@"; then echo "ok: $what"; else fail "$what"; fi
}
check_eq() {  # check_eq "what" expected actual
  if [ "$2" = "$3" ]; then echo "ok: $1"; else fail "$1: expected [$2], got [$3]"; fi
}
finish() {
  echo "$failures failure(s)"
  [ "$failures" -eq 0 ]
}

SCRATCH=$(mktemp -d /tmp/e2e-XXXXXX)
cleanup() {
  pkill -P $$ 2>/dev/null
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null
  rm -rf "$SCRATCH"
}
trap cleanup EXIT

# Starts Xvfb on a free display (DEPTH bits a pixel, 24 unless set), and a window manager unless
# NO_WM is set. A server that dies as it starts (two servers racing for one display number, as
# when many suites start theirs at once) is started again, up to three times; failing that, the
# script ends with a failure: nothing after it could be tested.
start_x() {
  for _ in 1 2 3; do try_start_x && return; done
  echo "FAIL: the X server (Xvfb) or the window manager (openbox) did not start:" >&2
  cat "$SCRATCH/xvfb.log" "$SCRATCH/openbox.log" >&2 2>/dev/null
  exit 1
}
try_start_x() {
  : >"$SCRATCH/display"  # a server started before has left its number here
  : >"$SCRATCH/openbox.log"
  Xvfb -displayfd 6 -screen 0 "1280x1024x${DEPTH:-24}" -nolisten tcp 6>"$SCRATCH/display" >"$SCRATCH/xvfb.log" 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 200); do
    [ -s "$SCRATCH/display" ] && break
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.05
  done
  [ -s "$SCRATCH/display" ] || { stop_x; return 1; }
  export DISPLAY=":$(cat "$SCRATCH/display")"
  xprop -root >/dev/null 2>&1 || { stop_x; return 1; }
  [ -n "${NO_WM:-}" ] && return
  openbox --sm-disable >"$SCRATCH/openbox.log" 2>&1 &
  local wm=$!
  for _ in $(seq 400); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return
    kill -0 "$wm" 2>/dev/null || break
    sleep 0.05
  done
  kill "$wm" 2>/dev/null
  stop_x
  return 1
}
stop_x() {
  kill "$XVFB_PID" 2>/dev/null
  wait "$XVFB_PID" 2>/dev/null
  XVFB_PID=
}

# Runs a command until it succeeds, for up to 10 seconds; returns its last status.
eventually() {  # eventually COMMAND...
  for _ in $(seq 200); do "$@" && return 0; sleep 0.05; done
  "$@"
}
# Waits until the window manager and the window's program have dealt with everything sent to them
# so far. A check that an action changed nothing comes after this, or it may pass by being early.
caught_up() {  # caught_up WID
  xprobe sync "$1" || fail "the program of window $1 or the window manager did not catch up"
}
# Waits until no stand-in program of the sandbox is still running, so that $RECORD is final. The
# programs start others before they go on (the start returns once the exec is done), so once a
# program has ended or caught up, whatever it started is either running or done.
stand_ins_done() {
  eventually sh -c '! pgrep -f "^/bin/sh $1/" >/dev/null' - "$SCRATCH"
}
# Presses and releases a key, as the user does: to the window that has the input focus.
press_key() {  # press_key WID KEY
  eventually has_focus "$1" || fail "window $1 did not get the input focus"
  xdotool key "$2"
}
has_focus() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$(($1))" ]; }

xprobe() { "$XPROBE" "$@"; }

# A working folder holding the given programs of the package and stand-ins for the programs
# the package starts by name; every stand-in appends "name arguments" to $RECORD.
make_sandbox() {
  WORK=$SCRATCH/work
  BIN=$SCRATCH/bin
  RECORD=$SCRATCH/record
  mkdir -p "$WORK" "$BIN" "$WORK/wendrel"
  : >"$RECORD"
  export RECORD
  cp "$PACKAGE"/*.txt "$WORK"/ 2>/dev/null
  for program in "$@"; do cp "$PACKAGE/$program" "$WORK/"; done
}
stand_in() {  # stand_in FOLDER NAME
  cat >"$1/$2" <<STANDIN
#!/bin/sh
echo "$2 \$*" >>"\$RECORD"
STANDIN
  chmod +x "$1/$2"
}
recorded() { cat "$RECORD"; }

# Runs a program of the sandbox in the background; PID holds its process id.
launch() {
  (cd "$WORK" && PATH="$BIN:/usr/bin:/bin" exec "./$1") >"$SCRATCH/$1.log" 2>&1 &
  PID=$!
}
# Waits for the process to end and sets STATUS to its exit status, or to "running" after the
# time-out. Not to be called in a subshell: only this shell can wait for its children.
wait_exit() {  # wait_exit PID [seconds]
  local pid=$1 limit=${2:-5}
  STATUS=running
  for _ in $(seq $((limit * 20))); do
    if ! kill -0 "$pid" 2>/dev/null; then wait "$pid"; STATUS=$?; return; fi
    sleep 0.05
  done
}
# Waits until a file has the given number of lines.
wait_lines() {  # wait_lines FILE COUNT
  for _ in $(seq 100); do [ "$(wc -l <"$1")" -ge "$2" ] && return 0; sleep 0.05; done
  return 1
}
# Clicks in a window at client coordinates, as the user does.
click() {  # click WID X Y [repeat]
  xdotool mousemove --window "$1" "$2" "$3" click --repeat "${4:-1}" --delay 80 1
}

# Waits until the program's window is the one on screen and checks it is a screen of the package:
# its title and an 800x480 client area. Sets WID.
expect_screen() {  # expect_screen CLASS TITLE
  WID=$(xprobe wait --class "$1" --timeout 10) || { fail "no $1 window"; return 1; }
  local info
  info=$(xprobe info "$WID")
  check_eq "$1 window title" "title=$2" "$(grep '^title=' <<<"$info")"
  check_eq "$1 client area" "800 480" "$(head -1 <<<"$info" | cut -d' ' -f3-4)"
}
# Whether a program of the sandbox runs (other tests may run programs of the same name).
running() {  # running NAME
  local pid
  for pid in $(pgrep -x "$1"); do
    [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$WORK/$1" ] && return 0
  done
  return 1
}
# Checks that no process of the sandbox's program is left.
expect_ended() {  # expect_ended NAME
  for _ in $(seq 100); do running "$1" || { echo "ok: $1 ended"; return 0; }; sleep 0.05; done
  fail "$1 is still running"
}
# How many of the pixels of a box have the given colour (a grid, every 2nd pixel).
count_colour() {  # count_colour WID COLOUR LEFT TOP WIDTH HEIGHT
  local points=() x y
  for ((y = $4; y < $4 + $6; y += 2)); do
    for ((x = $3; x < $3 + $5; x += 2)); do points+=("$x" "$y"); done
  done
  xprobe pixel "$1" "${points[@]}" | grep -c "^$2$"
}
# Signs that a screen shows a given state, each true once it is drawn (for `eventually`).
menu_shown() { [ "$(xprobe pixel "$1" 10 479)" = efefef ]; }  # its bottom row, the window colour
about_shown() { xprobe list | grep -qF '"О программе"'; }
# The viewer's text box: text on its first line; a cipher's text, whose first line (its name) is short.
viewer_shown() { [ "$(count_colour "$1" 000000 203 92 100 14)" -gt 5 ]; }
cipher_text_shown() { viewer_shown "$1" && [ "$(count_colour "$1" 000000 300 92 260 14)" -eq 0 ]; }
chart_shown() { [ "$(count_colour "$1" ffffff 300 220 360 240)" -gt 5000 ]; }
help_shown() { [ "$(count_colour "$1" ffff00 408 56 152 30)" -gt 40 ]; }  # the page title
contacts_shown() { [ "$(count_colour "$1" ffff00 384 176 200 48)" -gt 40 ]; }  # support page
# Waits for a top-level window with that title and prints its id (nothing after the time-out).
window_titled() {  # window_titled TITLE
  local id
  for _ in $(seq 100); do
    id=$(xprobe list | grep -F "\"$1\"" | cut -d' ' -f1 | head -1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  return 1
}
