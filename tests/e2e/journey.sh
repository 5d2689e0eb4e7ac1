#!/usr/bin/env bash
# The whole package as a person meets it, with a window manager running: the road from the menu
# to the viewer and back, to the help screen and back, the About window, and out.
. "$(dirname "$0")/lib.sh"
start_x
make_sandbox start quillet zandle
for p in tresmod morvish Virektan glombary iexplore xdg-open; do stand_in "$BIN" "$p"; done
launch start

expect_screen start "Меню" || { finish; exit 1; }
click "$WID" 240 188  # "О других способах..."
expect_ended start
expect_screen quillet "Сравнение алгоритмов шифрования" || { finish; exit 1; }
check "the text box covers the chart" test "$(count_colour "$WID" ffffff 300 220 360 240)" -lt 20
click "$WID" 92 120  # "CAST-256"
click "$WID" 92 440  # "Тест скорости"
check "the speed chart shows under the short text box" eventually chart_shown "$WID"
click "$WID" 732 20  # "Меню"
expect_ended quillet
expect_screen start "Меню" || { finish; exit 1; }

click "$WID" 200 372  # "СПРАВКА"
expect_ended start
expect_screen zandle "Справка" || { finish; exit 1; }
# Each page: its title drawn; the contact lines only on the support page. The switch is over
# once the title area has changed from the page before.
title_area() { xprobe pixel "$WID" $(for x in $(seq 408 4 556); do echo "$x 64 $x 72"; done); }
before=$(title_area)
for page in "92 196 Навигация no" "92 260 Поддержка yes" "92 132 Инструкция no"; do
  set -- $page
  click "$WID" "$1" "$2"
  title_changed() { [ "$(title_area)" != "$before" ]; }
  check "page $3: the title changes" eventually title_changed
  before=$(title_area)
  check "page $3: its title is drawn" test "$(count_colour "$WID" ffff00 408 56 152 30)" -gt 40
  contacts=$(count_colour "$WID" ffff00 384 176 200 48)
  if [ "$4" = yes ]; then check "page $3: contacts shown" test "$contacts" -gt 40
  else check_eq "page $3: no contacts" 0 "$contacts"; fi
done
click "$WID" 736 20  # "Меню"
expect_ended zandle
expect_screen start "Меню" || { finish; exit 1; }

click "$WID" 550 276  # "О программе..."
ABOUT=$(window_titled "О программе")
check "the About window is shown" test -n "$ABOUT"
if [ -n "$ABOUT" ]; then
  check_eq "About client area" "400 240" "$(xprobe info "$ABOUT" | head -1 | cut -d' ' -f3-4)"
  click "$WID" 240 100  # the menu takes no clicks meanwhile
  xprobe close "$ABOUT"
  about_gone() { ! xprobe list | grep -qF '"О программе"'; }
  check "the About window closes" eventually about_gone
fi
check "the menu is still running" running start
click "$WID" 572 447  # "Выход"
expect_ended start
stand_ins_done
check_eq "nothing else was started" "" "$(recorded)"
finish
