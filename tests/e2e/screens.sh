#!/usr/bin/env bash
# The viewer and the help screen on their own: the error box before the window, the keyboard
# right after opening, and ending without a menu to return to.
. "$(dirname "$0")/lib.sh"
start_x

# "2.txt" missing: the error box titled "quillet" comes before the window.
make_sandbox quillet
for p in tresmod morvish Virektan glombary iexplore xdg-open; do stand_in "$BIN" "$p"; done
stand_in "$WORK" start
rm "$WORK/2.txt"
launch quillet
box=$(xprobe wait --class quillet --timeout 10)
info=$(xprobe info "$box")
check_eq "the first window is the error box" "title=quillet" "$(grep '^title=' <<<"$info")"
caught_up "$box"
check "no viewer window yet" test -z "$(xprobe list | grep -F 'Сравнение алгоритмов')"
xprobe close "$box"
expect_screen quillet "Сравнение алгоритмов шифрования"
# The design text in the box: dark text pixels near its top-left, where "mmo1" stands.
check "the design text is shown" test "$(xprobe pixel "$WID" 203 93 204 94 205 95 206 96 207 97 | grep -vc '^[c-f]')" -gt 0
# The close box ends the viewer, status 0, and starts nothing.
xprobe close "$WID"
wait_exit "$PID"
check_eq "close box ends the viewer" 0 "$STATUS"
stand_ins_done
check_eq "nothing started" "" "$(recorded)"

# The help screen: Enter right after it opens presses "Меню": the menu starts, help ends.
rm -rf "$SCRATCH/work" "$SCRATCH/bin"
make_sandbox zandle
stand_in "$WORK" start
launch zandle
expect_screen zandle "Справка"
press_key "$WID" Return
wait_exit "$PID"
check_eq "Enter ends the help screen" 0 "$STATUS"
wait_lines "$RECORD" 1; stand_ins_done
check_eq "and starts the menu" "start " "$(recorded)"

# With no menu to start, "Меню" still ends the viewer; the shell names what it could not find.
rm -rf "$SCRATCH/work" "$SCRATCH/bin"
make_sandbox quillet
launch quillet
expect_screen quillet "Сравнение алгоритмов шифрования"
click "$WID" 732 20
box=$(window_titled start.exe)
check "the shell's box names start.exe" test -n "$box"
[ -n "$box" ] && xprobe close "$box"
wait_exit "$PID"
check_eq "the viewer ends all the same" 0 "$STATUS"
finish
