# shellcheck shell=bash
# The large-load table: the viewer's "CAST-256" button given a text file of many megabytes, next
# to the peers showing the same text. Sourced by bench/run, whose helpers and settings it uses.

# Where the viewer's button and text box are, in client coordinates.
readonly cast_button=(92 120)
readonly text_box=(200 88 585 377)

load_rows=()
load_notes=()
declare -A load_painted load_idle load_peak_ratio load_peak_mb

# load_row NAME FILE SAMPLES: a row from samples "map_ms painted_ms idle_ms peak_kb" (map_ms "-"
# where there is no window to map).
load_row() {
  local name=$1 file=$2 samples=$3
  local painted idle peak_kb peak_mb bytes ratio map=(- - -)
  [[ $(cut -d' ' -f1 "$samples" | head -1) == - ]] || read -r -a map < <(column_stats 1 "$samples")
  read -r -a painted < <(column_stats 2 "$samples")
  read -r -a idle < <(column_stats 3 "$samples")
  peak_kb=$(column_stats 4 "$samples" | cut -d' ' -f1)
  bytes=$(stat -c %s "$file")
  ratio=$(awk -v kb="$peak_kb" -v b="$bytes" 'BEGIN { printf "%.2f", kb * 1024 / b }')
  peak_mb=$(awk -v kb="$peak_kb" 'BEGIN { printf "%.1f", kb / 1024 }')
  load_painted[$name]=${painted[0]}
  load_idle[$name]=${idle[0]}
  load_peak_ratio[$name]=$ratio
  load_peak_mb[$name]=$peak_mb
  load_rows+=("$(printf '%-30s | %7s %7s %7s | %7.1f %7.1f %7.1f | %7.1f %7.1f %7.1f | %7.1f | %5s' \
    "$name" "${map[@]}" "${painted[@]}" "${idle[@]}" "$peak_mb" "$ratio")")
}

load_failed() {
  load_rows+=("$(printf '%-30s | could not be measured: %s' "$1" "$2")")
  unmeasured=$((unmeasured + 1))
}

# The loads of one file size, measured in rounds as the start-ups are: every load once a round.
load_names=()
declare -A load_file load_command load_folder load_dropped

# package_copy DIR FILE AS: a copy of the package in DIR, in which FILE is the text file AS.
package_copy() { rm -rf "$1" && cp -r "$package" "$1" && cp "$2" "$1/$3"; }

# add_load NAME FILE [--at-start | -- CMD ARGS...]: a peer's command showing FILE; without a
# command the viewer given FILE as its cast-256.txt, or with --at-start as its "2.txt", the text
# it loads as it starts; the viewer in a copy of the package.
add_load() {
  local name=$1 file=$2 as=cast-256.txt
  shift 2
  load_names+=("$name")
  load_file[$name]=$file
  load_command[$name]=
  load_folder[$name]=$work
  : >"$work/$(slug "$name").samples"
  : >"$work/$(slug "$name").errors"
  if [[ ${1:-} == -- ]]; then
    shift
    load_command[$name]=$(printf '%s\x1f' "$@")
    return
  fi
  local dir
  dir=$work/$(slug "$name")
  if [[ ${1:-} == --at-start ]]; then
    as=2.txt
    load_command[$name]=./quillet
    load_folder[$name]=$dir
  fi
  if ! package_copy "$dir" "$file" "$as"; then
    load_dropped[$name]=1
    load_failed "$name" "cannot copy the package to $dir"
  fi
}

# One viewer, fresh: from the press of "CAST-256" to the text box drawn and to the viewer idle
# again. Its "painted idle peak" on stdout.
viewer_load_once() {  # viewer_load_once DIR ERRORS
  local pid wid line=
  (cd "$1" && exec ./quillet) >>"$2" 2>&1 &
  pid=$!
  wid=$("$xprobe" wait --class quillet --timeout 20 2>>"$2") &&
    line=$("$xprobe" press-until-idle "$wid" "${cast_button[@]}" --pid "$pid" \
      --region "${text_box[@]}" --timeout 60 2>>"$2")
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  [[ -n $line ]] && echo "$line"
}

# One run of a load: its "map_ms painted_ms idle_ms peak_kb" (map_ms "-" for the viewer's press,
# its window mapped before) added to its samples.
load_once() {  # load_once NAME
  local name=$1 base command line
  [[ -z ${load_dropped[$name]:-} ]] || return 0
  base=$work/$(slug "$name")
  IFS=$'\x1f' read -r -a command <<<"${load_command[$name]}"
  if ((${#command[@]} == 0)); then
    line=$(viewer_load_once "$base" "$base.errors") && line="- $line"
  else
    # From exec to mapped, painted and idle; "map paint peak ends idle" to "map paint idle peak".
    line=$(cd "${load_folder[$name]}" &&
      "$xprobe" firstpaint --idle --timeout 180 -- "${command[@]}" 2>>"$base.errors") &&
      line=$(awk '{ print $1, $2, $5, $3 }' <<<"$line")
  fi
  if [[ -z $line ]]; then
    load_dropped[$name]=1
    load_failed "$name" "$(last_error "$base.errors")"
    return
  fi
  echo "$line" >>"$base.samples"
}

# $load_runs rounds of the loads added since the last call, then their rows.
measure_load_rounds() {
  local name
  in_rounds "$load_runs" load_once "${load_names[@]}"
  for name in "${load_names[@]}"; do
    [[ -n ${load_dropped[$name]:-} ]] ||
      load_row "$name" "${load_file[$name]}" "$work/$(slug "$name").samples"
  done
  load_names=()
}

# measure_large_loads MB...: for each size, a Windows-1251 file of that many MiB for the viewer,
# the same file for the peers, and a UTF-8 copy of it, which is what they can read.
measure_large_loads() {
  local mb file utf8 utf8_mb
  for mb in "$@"; do
    file=$work/text-$mb.txt
    utf8=$work/text-$mb-utf8.txt
    if ! "$repo/bench/make-text" $((mb * 1024 * 1024)) "$file" ||
      ! iconv -f CP1251 -t UTF-8 "$file" >"$utf8"; then
      load_failed "$mb MB" "could not make the text file"
      continue
    fi
    utf8_mb=$(stat -c %s "$utf8" | awk '{ printf "%.0f", $1 / 1048576 }')
    add_load "quillet $mb MB" "$file"
    add_load "quillet $mb MB at start" "$file" --at-start
    add_load "yad $mb MB" "$file" -- yad --text-info --filename="$file"
    add_load "zenity $mb MB" "$file" -- zenity --text-info --filename="$file"
    add_load "yad $mb MB as UTF-8 ($utf8_mb MB)" "$utf8" -- yad --text-info --filename="$utf8"
    add_load "zenity $mb MB as UTF-8 ($utf8_mb MB)" "$utf8" -- \
      zenity --text-info --filename="$utf8"
    measure_load_rounds
  done
  load_notes+=("quillet: from the press of \"CAST-256\" in a started viewer; map is not part of it")
  load_notes+=("quillet at start: the file is \"2.txt\", which the viewer loads as it starts; from exec")
  load_notes+=("yad, zenity: from exec; they read UTF-8 only, so the Windows-1251 file itself gives an empty box")
}

print_load_table() {
  echo
  echo "Large text loads: Windows-1251, CR LF lines of 60-120 characters; $load_runs rounds, each"
  echo "running every program of a file size once, in turn; no warm-up."
  echo "Painted: first drawing in the text box. Idle: the CPU time stopped growing (then still for 100 ms)."
  printf '%-30s | %-23s | %-23s | %-23s | %-7s | %s\n' "program and file" "map ms" "painted ms" \
    "idle ms" "peak MB" "peak/file"
  printf '%-30s | %7s %7s %7s | %7s %7s %7s | %7s %7s %7s | %7s |\n' "" median min max median min \
    max median min max median
  rule 124
  printf '%s\n' "${load_rows[@]}"
  ((${#load_notes[@]} == 0)) || printf 'note: %s\n' "${load_notes[@]}"
}
