# shellcheck shell=bash
# The start-up table: each program's first window mapped and fully painted, and its memory by
# then. Sourced by bench/run, whose helpers and settings it uses.
#
# The programs take turns: each round runs every program once, in an order turned by one place
# each round, so that a change in the machine's load falls on all of them alike. A ratio between
# two programs is taken within each round and its median reported.

startup_programs=()
startup_rows=()
startup_notes=()
declare -A startup_cwd startup_command startup_dropped paint_median memory_median

# add_program NAME [--cwd DIR] -- CMD ARGS...: a program for the start-up rounds.
add_program() {
  local name=$1 cwd=$repo
  shift
  if [[ ${1:-} == --cwd ]]; then
    cwd=$2
    shift 2
  fi
  [[ ${1:-} == -- ]] || { say "add_program $name: the command must follow --"; exit 2; }
  shift
  startup_programs+=("$name")
  startup_cwd[$name]=$cwd
  # The words of the command, kept apart by a separator no argument holds.
  startup_command[$name]=$(printf '%s\x1f' "$@")
}

startup_failed() {  # startup_failed NAME WHY
  startup_dropped[$1]=1
  startup_rows+=("$(printf '%-16s | could not be measured: %s' "$1" "$2")")
  unmeasured=$((unmeasured + 1))
}

# One run of a program under `xprobe firstpaint`; in recorded rounds "round map paint peak ends"
# goes to its samples.
startup_once() {  # startup_once NAME ROUND
  local name=$1 round=$2 line command
  [[ -z ${startup_dropped[$name]:-} ]] || return 0
  IFS=$'\x1f' read -r -a command <<<"${startup_command[$name]}"
  if ! line=$(cd "${startup_cwd[$name]}" &&
    "$xprobe" firstpaint --timeout 20 -- "${command[@]}" 2>>"$work/$name.errors"); then
    startup_failed "$name" "$(last_error "$work/$name.errors")"
    return
  fi
  ((round > warmups)) && echo "$((round - warmups)) $line" >>"$work/$name.samples"
}

# $warmups rounds unrecorded, then $runs rounds, then a row for each program.
measure_startup() {
  local name
  for name in "${startup_programs[@]}"; do
    : >"$work/$name.samples"
    : >"$work/$name.errors"
    [[ -d ${startup_cwd[$name]} ]] || startup_failed "$name" "no folder ${startup_cwd[$name]}"
  done
  in_rounds $((warmups + runs)) startup_once "${startup_programs[@]}"
  for name in "${startup_programs[@]}"; do
    [[ -n ${startup_dropped[$name]:-} ]] || startup_row "$name" "$work/$name.samples"
  done
}

startup_row() {  # startup_row NAME SAMPLES
  local name=$1 samples=$2 map paint memory ends unclosed
  read -r -a map < <(column_stats 2 "$samples")
  read -r -a paint < <(column_stats 3 "$samples")
  memory=$(column_stats 4 "$samples" | awk '{ printf "%.1f", $1 / 1024 }')
  # How the paint was seen to end: "full" (every pixel drawn) or "quiet" (150 ms without drawing).
  ends=$(cut -d' ' -f5 "$samples" | sort | uniq -c | awk '{ printf "%s%s %s", sep, $2, $1; sep = ", " }')
  unclosed=$(grep -c -e 'did not exit' -e 'takes no WM_DELETE_WINDOW' "$work/$name.errors")
  if ((unclosed > 0)); then
    startup_notes+=("$name: $unclosed of $((warmups + runs)) runs ignored the close request and were killed")
  fi
  paint_median[$name]=${paint[0]}
  memory_median[$name]=$memory
  startup_rows+=("$(printf '%-16s | %7.1f %7.1f %7.1f | %7.1f %7.1f %7.1f | %8s | %s' "$name" \
    "${map[@]}" "${paint[@]}" "$memory" "$ends")")
}

# paint_ratio A B: A's first paint over B's, round by round: "median least greatest rounds", or
# nothing when the two share no round.
paint_ratio() {
  [[ -s $work/$1.samples && -s $work/$2.samples ]] || return 0
  join <(cut -d' ' -f1,3 "$work/$1.samples" | sort -k1,1) \
    <(cut -d' ' -f1,3 "$work/$2.samples" | sort -k1,1) |
    awk '{ print $2 / $3 }' | ratio_stats
}

print_startup_table() {
  echo
  echo "Start-up on Xvfb 1280x1024x24, no window manager; $runs rounds after $warmups warm-up rounds,"
  echo "each round running every program once, in turn."
  printf '%-16s | %-23s | %-23s | %-8s | %s\n' "program" "map ms" "first paint ms" "peak MB" \
    "paint ended"
  printf '%-16s | %7s %7s %7s | %7s %7s %7s | %8s |\n' "" median min max median min max median
  rule 96
  printf '%s\n' "${startup_rows[@]}"
  ((${#startup_notes[@]} == 0)) || printf 'note: %s\n' "${startup_notes[@]}"
}
