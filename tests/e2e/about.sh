#!/usr/bin/env bash
# The About window with a window manager: it belongs to the menu as the window system sees it
# (transient for it, no task bar entry, the same frame boxes), and a click on the disabled menu
# leaves it above the menu and active.
. "$(dirname "$0")/lib.sh"
start_x
make_sandbox start
for p in tresmod morvish Virektan glombary iexplore xdg-open; do stand_in "$BIN" "$p"; done
launch start
MENU=$(xprobe wait --class start --timeout 10) || { fail "the menu window did not appear"; finish; exit 1; }

# A window property as xprop prints it, the part after "=" or ":".
property() {  # property WID NAME
  xprop -id "$1" "$2" | sed -e 's/^[^=:]*[=:] *//'
}
# Window ids from a property, in decimal, in the order it holds them.
window_ids() {  # window_ids WID|-root NAME
  local where=(-id "$1")
  [ "$1" = -root ] && where=(-root)
  for id in $(xprop "${where[@]}" "$2" | grep -o '0x[0-9a-f]*'); do printf '%d\n' "$id"; done
}
# Whether the About window is above the menu in the window manager's stacking order.
about_above_menu() {
  local order  # bottom first
  order=$(window_ids -root _NET_CLIENT_LIST_STACKING | grep -x -e "$MENU" -e "$ABOUT" | tr '\n' ' ')
  [ "$order" = "$MENU $ABOUT " ]
}
active_window() {
  window_ids -root _NET_ACTIVE_WINDOW
}
# Waits until the About window is the active one and prints what is active at the end.
wait_about_active() {
  for _ in $(seq 60); do [ "$(active_window)" = "$ABOUT" ] && break; sleep 0.05; done
  active_window
}

for showing in first second; do
  click "$MENU" 550 276  # "О программе..."
  ABOUT=$(window_titled "О программе")
  [ -n "$ABOUT" ] || { fail "$showing showing: no About window"; break; }
  check_eq "$showing showing: transient for the menu" "$MENU" "$(window_ids "$ABOUT" WM_TRANSIENT_FOR)"
  state=$(property "$ABOUT" _NET_WM_STATE)
  check "$showing showing: no task bar entry of its own ($state)" grep -q _NET_WM_STATE_SKIP_TASKBAR <<<"$state"
  check "$showing showing: modal ($state)" grep -q _NET_WM_STATE_MODAL <<<"$state"
  check "$showing showing: above the menu" about_above_menu
  check_eq "$showing showing: active" "$ABOUT" "$(wait_about_active)"

  # Clicks on the disabled menu: a picture, its title bar. The About window stays on top and
  # active, and nothing starts; each is looked at once the menu and the window manager have dealt
  # with the click.
  click "$MENU" 240 100
  caught_up "$MENU"
  check "$showing showing: after a click on the menu, still above it" about_above_menu
  check_eq "$showing showing: after a click on the menu, still active" "$ABOUT" "$(wait_about_active)"
  read -r mx my _ <<<"$(xprobe info "$MENU")"
  xdotool mousemove $((mx + 300)) $((my - 8)) click 1
  caught_up "$MENU"
  check "$showing showing: after a click on the menu's title bar, still above it" about_above_menu
  check_eq "$showing showing: after a click on the menu's title bar, still active" "$ABOUT" \
    "$(wait_about_active)"
  stand_ins_done
  check_eq "$showing showing: the menu started nothing" "" "$(recorded)"

  # The frame offers what the menu's frame offers: the window manager sees the same boxes.
  check_eq "$showing showing: the frame's boxes are the menu's" \
    "$(property "$MENU" _MOTIF_WM_HINTS)" "$(property "$ABOUT" _MOTIF_WM_HINTS)"
  actions=$(property "$ABOUT" _NET_WM_ALLOWED_ACTIONS)
  check "$showing showing: it can be minimised and closed" \
    grep -q '_NET_WM_ACTION_MINIMIZE.*_NET_WM_ACTION_CLOSE\|_NET_WM_ACTION_CLOSE.*_NET_WM_ACTION_MINIMIZE' <<<"$actions"

  xprobe close "$ABOUT"
  for _ in $(seq 60); do [ "$(active_window)" = "$MENU" ] && break; sleep 0.05; done
  check_eq "$showing showing: closed, the menu is active again" "$MENU" "$(active_window)"
done

click "$MENU" 240 100  # the menu works again: "tresmod"
wait_exit "$PID"
stand_ins_done
check_eq "the menu's picture works after the About window" "tresmod " "$(recorded)"
finish
