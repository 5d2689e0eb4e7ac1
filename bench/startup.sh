# shellcheck shell=bash
# The start-up table: each program's first window mapped and fully painted, and its memory by
# then. Sourced by bench/run, whose helpers and settings it uses.

startup_rows=()
startup_notes=()
declare -A paint_median memory_median

# measure NAME [--cwd DIR] -- CMD ARGS...
# Runs CMD under `xprobe firstpaint` $warmups times unrecorded, then $runs times, and adds a row.
measure() {
  local name=$1 cwd=$repo
  shift
  if [[ ${1:-} == --cwd ]]; then
    cwd=$2
    shift 2
  fi
  [[ ${1:-} == -- ]] || { say "measure $name: the command must follow --"; exit 2; }
  shift
  local samples=$work/$name.samples errors=$work/$name.errors
  if [[ ! -d $cwd ]]; then
    startup_rows+=("$(printf '%-16s | could not be measured: no folder %s' "$name" "$cwd")")
    unmeasured=$((unmeasured + 1))
    return
  fi
  : >"$samples"
  : >"$errors"
  local run line
  for ((run = 1; run <= warmups + runs; run++)); do
    if ! line=$(cd "$cwd" && "$xprobe" firstpaint --timeout 20 -- "$@" 2>>"$errors"); then
      startup_rows+=("$(printf '%-16s | could not be measured: %s' "$name" "$(last_error "$errors")")")
      unmeasured=$((unmeasured + 1))
      return
    fi
    ((run > warmups)) && echo "$line" >>"$samples"
  done
  local map paint memory ends
  read -r -a map < <(column_stats 1 "$samples")
  read -r -a paint < <(column_stats 2 "$samples")
  memory=$(column_stats 3 "$samples" | awk '{ printf "%.1f", $1 / 1024 }')
  # How the paint was seen to end: "full" (every pixel drawn) or "quiet" (150 ms without drawing).
  ends=$(cut -d' ' -f4 "$samples" | sort | uniq -c | awk '{ printf "%s%s %s", sep, $2, $1; sep = ", " }')
  local unclosed
  unclosed=$(grep -c -e 'did not exit' -e 'takes no WM_DELETE_WINDOW' "$errors")
  if ((unclosed > 0)); then
    startup_notes+=("$name: $unclosed of $((warmups + runs)) runs ignored the close request and were killed")
  fi
  paint_median[$name]=${paint[0]}
  memory_median[$name]=$memory
  startup_rows+=("$(printf '%-16s | %7.1f %7.1f %7.1f | %7.1f %7.1f %7.1f | %8s | %s' "$name" \
    "${map[@]}" "${paint[@]}" "$memory" "$ends")")
}

print_startup_table() {
  echo
  echo "Start-up on Xvfb 1280x1024x24, no window manager; $runs runs after $warmups warm-ups."
  printf '%-16s | %-23s | %-23s | %-8s | %s\n' "program" "map ms" "first paint ms" "peak MB" \
    "paint ended"
  printf '%-16s | %7s %7s %7s | %7s %7s %7s | %8s |\n' "" median min max median min max median
  rule 96
  printf '%s\n' "${startup_rows[@]}"
  ((${#startup_notes[@]} == 0)) || printf 'note: %s\n' "${startup_notes[@]}"
}
