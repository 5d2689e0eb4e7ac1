# shellcheck shell=bash
# The switch table: from a click that makes one screen start the next and close itself, to the
# next screen's window mapped and fully painted. Sourced by bench/run, whose helpers and settings
# it uses.

# Each leg: name, the window class clicked, the point clicked, the class of the window it opens.
readonly switch_legs=(
  "menu -> viewer|start|240 188|quillet"
  "viewer -> menu|quillet|732 20|start"
  "menu -> help|start|200 372|zandle"
  "help -> menu|zandle|736 20|start"
)
readonly switch_classes=(start quillet zandle)

switch_rows=()
switch_median=

switch_failed() {
  switch_rows+=("$(printf '%-16s | could not be measured: %s' "$1" "$2")")
  unmeasured=$((unmeasured + 1))
}

# The screens start one another detached, so they are ended through the pids their windows name.
end_screens() {
  local wid pid class
  for class in "${switch_classes[@]}"; do
    for wid in $("$xprobe" list 2>/dev/null | awk -v c="$class" '$2 == c || $3 == c { print $1 }'); do
      pid=$("$xprobe" info "$wid" 2>/dev/null | sed -n 's/^pid=//p')
      [[ -n $pid ]] && kill "$pid" 2>/dev/null
    done
  done
}

# One click of a leg: its "map_ms paint_ms ends" on stdout, once the old screen is gone.
switch_once() {
  local from=$1 point=$2 to=$3 errors=$4 wid line
  wid=$("$xprobe" wait --class "$from" --timeout 20 2>>"$errors") || return 1
  # shellcheck disable=SC2086 # the point is two words
  line=$("$xprobe" switch "$wid" $point --to-class "$to" --timeout 20 2>>"$errors") || return 1
  "$xprobe" gone --class "$from" --timeout 10 2>>"$errors" || return 1
  echo "$line"
}

# Goes round the legs from the menu, $warmups rounds unrecorded, then $runs rounds.
measure_switches() {
  local errors=$work/switch.errors all=$work/switch-all.samples
  : >"$errors"
  : >"$all"
  local i
  for i in "${!switch_legs[@]}"; do : >"$work/switch-$i.samples"; done
  (cd "$package" && exec ./start) >>"$errors" 2>&1 &
  local menu_pid=$! round name from point to line failed=
  for ((round = 1; round <= warmups + runs && !failed; round++)); do
    for i in "${!switch_legs[@]}"; do
      IFS='|' read -r name from point to <<<"${switch_legs[$i]}"
      if ! line=$(switch_once "$from" "$point" "$to" "$errors"); then
        switch_failed "$name" "$(last_error "$errors")"
        failed=1
        break
      fi
      ((round > warmups)) || continue
      echo "$line" >>"$work/switch-$i.samples"
      echo "$line" >>"$all"
    done
  done
  end_screens
  wait "$menu_pid" 2>/dev/null
  [[ -n $failed ]] && return
  for i in "${!switch_legs[@]}"; do
    IFS='|' read -r name _ <<<"${switch_legs[$i]}"
    switch_row "$name" "$work/switch-$i.samples"
  done
  switch_row "all" "$all"
  switch_median=$(column_stats 2 "$all" | cut -d' ' -f1)
}

switch_row() {
  local name=$1 samples=$2 map paint ends
  read -r -a map < <(column_stats 1 "$samples")
  read -r -a paint < <(column_stats 2 "$samples")
  ends=$(cut -d' ' -f3 "$samples" | sort | uniq -c | awk '{ printf "%s%s %s", sep, $2, $1; sep = ", " }')
  switch_rows+=("$(printf '%-16s | %7.1f %7.1f %7.1f | %7.1f %7.1f %7.1f | %s' "$name" "${map[@]}" \
    "${paint[@]}" "$ends")")
}

print_switch_table() {
  echo
  echo "Screen switch: from the click to the next screen's window mapped and fully painted;"
  echo "run from the package folder, $runs of each after $warmups warm-up rounds."
  printf '%-16s | %-23s | %-23s | %s\n' "switch" "map ms" "first paint ms" "paint ended"
  printf '%-16s | %7s %7s %7s | %7s %7s %7s |\n' "" median min max median min max
  rule 88
  printf '%s\n' "${switch_rows[@]}"
}
