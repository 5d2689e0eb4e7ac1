# shellcheck shell=bash
# The long-line table: the viewer's text box holding one line of many megabytes, of blanks (which
# never wrap) or of letters, with the caret at its end: the processor the idle viewer uses while
# the caret blinks, and the processor time of ten Left presses and of ten typed letters. Sourced
# by bench/run, whose helpers and settings it uses; the text box's place comes from
# large-loads.sh.

line_rows=()
declare -A line_idle line_left line_typed

# Sets `cpu` to the processor time of process PID so far, in ns, all its threads together.
read_cpu() {
  local ns _ task
  cpu=0
  for task in /proc/"$1"/task/*/schedstat; do
    read -r ns _ 2>/dev/null <"$task" && cpu=$((cpu + ns))
  done
}

# Waits until PID has used no processor for 150 ms, which the caret's blink, every 500 ms, leaves
# room for; a minute at most.
wait_quiet() {
  local pid=$1 last now since start=${EPOCHREALTIME/./}
  read_cpu "$pid"
  last=$cpu
  since=$start
  while :; do
    sleep 0.005
    now=${EPOCHREALTIME/./}
    read_cpu "$pid"
    if ((cpu != last)); then
      last=$cpu
      since=$now
    elif ((now - since >= 150000 || now - start >= 60000000)); then
      return
    fi
  done
}

# keys_cpu_ms PID KEY...: the processor time, in ms, that PID takes for the keys pressed 100 ms
# apart, from before the first until it is quiet again.
keys_cpu_ms() {
  local pid=$1 cpu before
  shift
  wait_quiet "$pid"
  read_cpu "$pid"
  before=$cpu
  xdotool key --delay 100 "$@"
  wait_quiet "$pid"
  read_cpu "$pid"
  echo $(((cpu - before) / 1000000))
}

line_failed() {
  line_rows+=("$(printf '%-22s | could not be measured: %s' "$1" "$2")")
  unmeasured=$((unmeasured + 1))
}

line_names=()
declare -A line_dropped

# One viewer whose "2.txt" is the line: its "idle_percent left_ms typed_ms" added to the samples.
long_line_once() {  # long_line_once NAME
  local name=$1 base pid wid x y cpu before idle left typed
  [[ -z ${line_dropped[$name]:-} ]] || return 0
  base=$work/$(slug "$name")
  (cd "$base" && exec ./quillet) >>"$base.errors" 2>&1 &
  pid=$!
  if ! wid=$("$xprobe" wait --class quillet --timeout 60 2>>"$base.errors"); then
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    line_dropped[$name]=1
    line_failed "$name" "$(last_error "$base.errors")"
    return
  fi
  wait_quiet "$pid"
  read -r x y _ < <("$xprobe" info "$wid")
  # A click in the text box gives it the focus; Ctrl+End puts the caret at the text's end.
  xdotool mousemove $((x + text_box[0] + 200)) $((y + text_box[1] + 60)) click 1
  xdotool key ctrl+End
  wait_quiet "$pid"
  read_cpu "$pid"
  before=$cpu
  sleep 5
  read_cpu "$pid"
  idle=$(awk -v ns=$((cpu - before)) 'BEGIN { printf "%.1f", ns / 5e9 * 100 }')
  left=$(keys_cpu_ms "$pid" Left Left Left Left Left Left Left Left Left Left)
  # The first letter typed grows the text's storage; it is not counted.
  xdotool key y
  typed=$(keys_cpu_ms "$pid" y y y y y y y y y y)
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  echo "$idle $left $typed" >>"$base.samples"
}

# measure_long_lines MB: in $load_runs rounds, a viewer given a line of that many MiB of blanks,
# and one given a line of letters.
measure_long_lines() {
  local mb=$1 name fill char file
  for fill in blanks letters; do
    name="$fill $mb MB"
    file=$work/$fill-$mb.txt
    char=a
    [[ $fill == blanks ]] && char=' '
    line_names+=("$name")
    : >"$work/$(slug "$name").samples"
    : >"$work/$(slug "$name").errors"
    if ! head -c $((mb * 1024 * 1024)) /dev/zero | tr '\0' "$char" >"$file" ||
      ! package_copy "$work/$(slug "$name")" "$file" 2.txt; then
      line_dropped[$name]=1
      line_failed "$name" "cannot make the text file or copy the package"
    fi
  done
  in_rounds "$load_runs" long_line_once "${line_names[@]}"
  local idle left typed samples
  for name in "${line_names[@]}"; do
    [[ -z ${line_dropped[$name]:-} ]] || continue
    samples=$work/$(slug "$name").samples
    read -r -a idle < <(column_stats 1 "$samples")
    read -r -a left < <(column_stats 2 "$samples")
    read -r -a typed < <(column_stats 3 "$samples")
    line_idle[$name]=${idle[0]}
    line_left[$name]=${left[0]}
    line_typed[$name]=${typed[0]}
    line_rows+=("$(printf '%-22s | %7.1f %7.1f %7.1f | %7.1f %7.1f %7.1f | %7.1f %7.1f %7.1f' \
      "$name" "${idle[@]}" "${left[@]}" "${typed[@]}")")
  done
}

print_long_line_table() {
  echo
  echo "One line of 50 MB in the viewer's text box, the caret at its end; $load_runs rounds, each"
  echo "running both lines once, in turn. Idle: the viewer's share of a processor over 5 s while the"
  echo "caret blinks. Keys: processor time for ten presses 100 ms apart, until the viewer is quiet."
  printf '%-22s | %-23s | %-23s | %-23s\n' "line" "idle CPU %" "ten Left presses ms" \
    "ten typed letters ms"
  printf '%-22s | %7s %7s %7s | %7s %7s %7s | %7s %7s %7s\n' "" median min max median min max \
    median min max
  rule 102
  printf '%s\n' "${line_rows[@]}"
}
