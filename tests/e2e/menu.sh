#!/usr/bin/env bash
# The real start menu in a real X server: each picture starts exactly its program and closes the
# menu or keeps it open as its action says.
. "$(dirname "$0")/lib.sh"
start_x

# Centres of the pictures, in client coordinates, and what a click there must start.
declare -A centre=(
  [Image]="240 100" [Image2]="240 188" [Image3]="240 276" [Image4]="200 372" [Image5]="400 390"
  [Image6]="550 100" [Image7]="600 365" [Image8]="572 447" [img1]="550 188" [img2]="550 276")

new_menu() {  # a fresh sandbox with every stand-in, and the menu running in it
  rm -rf "$SCRATCH/work" "$SCRATCH/bin"
  make_sandbox start
  for p in tresmod morvish Virektan glombary iexplore xdg-open; do stand_in "$BIN" "$p"; done
  for p in quillet zandle; do stand_in "$WORK" "$p"; done
  launch start
  WID=$(xprobe wait --class start --timeout 10) || { fail "the menu window did not appear"; return 1; }
}

# Launch and close: the program runs once, the menu ends with status 0.
for row in "Image tresmod" "Image2 quillet" "Image3 morvish" "Image4 zandle" \
           "Image5 Virektan" "Image6 glombary"; do
  set -- $row
  new_menu || continue
  click "$WID" ${centre[$1]}
  wait_exit "$PID"
  check_eq "$1 ends the menu" 0 "$STATUS"
  wait_lines "$RECORD" 1; stand_ins_done
  check_eq "$1 starts $2 alone, with no arguments" "$2 " "$(recorded)"
done

# The window as the user meets it.
new_menu
info=$(xprobe info "$WID")
check_eq "title bar" "title=Меню" "$(grep '^title=' <<<"$info")"
check_eq "icon name is the application title" "iconname=start" "$(grep '^iconname=' <<<"$info")"
check_eq "so is the old icon name" "wmiconname=start" "$(grep '^wmiconname=' <<<"$info")"
check_eq "class is the application title" "class=start,start" "$(grep '^class=' <<<"$info")"
check_eq "client area" "800 480" "$(head -1 <<<"$info" | cut -d' ' -f3-4)"
read -r x y _ <<<"$info"
check "opens at its designed place (outer corner 244,203)" test "$x" -ge 244 -a "$y" -ge 203 -a "$x" -lt 260 -a "$y" -lt 240
bottom=$(xprobe pixel "$WID" 10 479 790 479)
picture=$(xprobe pixel "$WID" 10 478)
check_eq "bottom row is the window colour" "efefef efefef" "$(echo $bottom)"
check "row 478 is the picture" test "$picture" != efefef
# The frame cannot resize it: the window asks for 800x480 as both its least and its greatest size.
hints=$(xprop -id "$WID" WM_NORMAL_HINTS)
check "least size 800x480" grep -q "minimum size: 800 by 480" <<<"$hints"
check "greatest size 800x480" grep -q "maximum size: 800 by 480" <<<"$hints"
# A resize request, then a move: once the window manager has carried out the move, it has dealt
# with the resize before it.
xdotool windowsize "$WID" 900 600 windowmove "$WID" $((x + 16)) "$y"
moved() { [ "$(xprobe info "$WID" | cut -d' ' -f1)" != "$x" ]; }
check "the window manager carries out the move" eventually moved
check_eq "resizing keeps 800x480" "800 480" "$(xprobe info "$WID" | head -1 | cut -d' ' -f3-4)"

# Launch and stay: the site and the folder, a double click acting once. The menu takes the
# clicks in order, so once a last click on the site has been recorded, everything before it has
# been acted on.
site="iexplore https://example.org/cipher-course/"
click "$WID" ${centre[Image7]}
wait_lines "$RECORD" 1
click "$WID" ${centre[img1]} 2
click "$WID" ${centre[Image7]}
wait_lines "$RECORD" 3; stand_ins_done
check_eq "site, then folder opened once by a double click" \
  "$site
xdg-open $WORK/wendrel
$site" "$(recorded)"
check "the menu stays open" running start
# Right button and a press dragged off the picture run nothing. The folder's picture then shows
# that the menu has got that far: its line must come next.
xdotool mousemove --window "$WID" ${centre[Image7]} click 3
xdotool mousemove --window "$WID" ${centre[Image7]} mousedown 1 mousemove --window "$WID" 20 20 mouseup 1
click "$WID" ${centre[img1]}
wait_lines "$RECORD" 4; stand_ins_done
check_eq "right click and drag-off start nothing" "xdg-open $WORK/wendrel" "$(sed -n '4,$p' "$RECORD")"
# The exit picture.
click "$WID" ${centre[Image8]}
wait_exit "$PID"
check_eq "Выход ends the menu" 0 "$STATUS"
stand_ins_done
check_eq "Выход starts nothing" 4 "$(wc -l <"$RECORD")"

# Without a browser program of that name, the desktop's default browser gets the address.
new_menu
rm "$BIN/iexplore"
click "$WID" ${centre[Image7]}
wait_lines "$RECORD" 1; stand_ins_done
check_eq "default browser opens the address" "xdg-open https://example.org/cipher-course/" "$(recorded)"

# The close box ends the menu with status 0 and starts nothing.
xprobe close "$WID"
wait_exit "$PID"
check_eq "close box ends the menu" 0 "$STATUS"
stand_ins_done
check_eq "close box starts nothing" 1 "$(wc -l <"$RECORD")"

# A "quillet.exe" that cannot be started: the shell names it in a message box, nothing is opened
# in its place, and the menu closes all the same.
quillet_cannot_start() {  # quillet_cannot_start WHAT COMMAND... (the command spoils the copy)
  local what=$1; shift
  new_menu
  "$@"
  click "$WID" ${centre[Image2]}
  box=$(window_titled quillet.exe)
  check "$what: the shell's message box names quillet.exe" test -n "$box"
  [ -n "$box" ] && xprobe close "$box"
  wait_exit "$PID"
  check_eq "$what: the menu closes all the same" 0 "$STATUS"
  stand_ins_done
  check_eq "$what: nothing was started or opened" "" "$(recorded)"
}
quillet_cannot_start "no quillet in reach" rm "$WORK/quillet"
# Copied without its execute bit it is still the program, not a document for the opener.
quillet_cannot_start "quillet without its execute bit" chmod -x "$WORK/quillet"

# Twenty starts of programs that keep running: the menu waits for them all with one thread.
new_menu
for p in iexplore xdg-open; do
  printf '#!/bin/sh\necho "%s $*" >>"$RECORD"\nexec sleep 600\n' "$p" >"$BIN/$p"
done
threads=$(ls "/proc/$PID/task" | wc -l)
for _ in $(seq 10); do  # alternating pictures, so that no two clicks make a double click
  click "$WID" ${centre[Image7]}
  click "$WID" ${centre[img1]}
done
wait_lines "$RECORD" 20
check_eq "twenty programs started" 20 "$(wc -l <"$RECORD")"
check "one thread waits for them all" test "$(ls "/proc/$PID/task" | wc -l)" -le $((threads + 1))
kill $(pgrep -P "$PID") 2>/dev/null
xprobe close "$WID"
wait_exit "$PID"
check_eq "the menu ends with status 0" 0 "$STATUS"

# The application title from other file names: every letter after the first lower-cased, as the
# Cyrillic code page does it; the old icon name property holds it too.
for row in "ПУСК.exe Пуск" "СТАРТ Старт" "Start.Menu.exe Start"; do
  set -- $row
  rm -rf "$SCRATCH/work" "$SCRATCH/bin"; make_sandbox
  cp "$PACKAGE/start" "$WORK/$1"
  launch "$1"
  WID=$(window_titled "Меню")
  info=$(xprobe info "$WID")
  check_eq "$1: the icon name is the title" "iconname=$2" "$(grep '^iconname=' <<<"$info")"
  check_eq "$1: so is the old icon name" "wmiconname=$2" "$(grep '^wmiconname=' <<<"$info")"
  xprobe close "$WID"; wait_exit "$PID"
done

# Started with arguments, the menu ignores them.
rm -rf "$SCRATCH/work" "$SCRATCH/bin"; make_sandbox start
(cd "$WORK" && exec ./start -platform offscreen --help) >/dev/null 2>&1 &
PID=$!
WID=$(xprobe wait --class start --timeout 10)
check "arguments are ignored" test -n "$WID"
xprobe close "$WID"; wait_exit "$PID"

# The show command the menu was started with: 7 minimised (only its task bar entry), 3 maximised.
for row in "7 state=iconic _NET_WM_STATE_HIDDEN" "3 state=normal _NET_WM_STATE_MAXIMIZED_VERT"; do
  set -- $row
  rm -rf "$SCRATCH/work" "$SCRATCH/bin"; make_sandbox start
  (cd "$WORK" && SHOW_COMMAND=$1 exec ./start) >/dev/null 2>&1 &
  PID=$!
  WID=""
  for _ in $(seq 100); do
    WID=$(xdotool search --class '^start$' 2>/dev/null | head -1)
    [ -n "$WID" ] && grep -q "$2" <<<"$(xprobe info "$WID")" && break
    sleep 0.05
  done
  check_eq "show command $1" "$2" "$(xprobe info "$WID" | grep '^state=')"
  check "show command $1: $3" grep -q "$3" <<<"$(xprop -id "$WID" _NET_WM_STATE)"
  kill "$PID"; wait_exit "$PID"
done

finish
