# shellcheck shell=bash
# The large-load table: the viewer's "CAST-256" button given a text file of many megabytes, next
# to the peers showing the same text. Sourced by bench/run, whose helpers and settings it uses.

# Where the viewer's button and text box are, in client coordinates.
readonly cast_button=(92 120)
readonly text_box=(200 88 585 377)

load_rows=()
load_notes=()
declare -A load_painted load_idle load_peak_ratio

# load_row NAME FILE SAMPLES: a row from samples "map_ms painted_ms idle_ms peak_kb" (map_ms "-"
# where there is no window to map).
load_row() {
  local name=$1 file=$2 samples=$3
  local painted idle peak_kb bytes ratio map=(- - -)
  [[ $(cut -d' ' -f1 "$samples" | head -1) == - ]] || read -r -a map < <(column_stats 1 "$samples")
  read -r -a painted < <(column_stats 2 "$samples")
  read -r -a idle < <(column_stats 3 "$samples")
  peak_kb=$(column_stats 4 "$samples" | cut -d' ' -f1)
  bytes=$(stat -c %s "$file")
  ratio=$(awk -v kb="$peak_kb" -v b="$bytes" 'BEGIN { printf "%.2f", kb * 1024 / b }')
  load_painted[$name]=${painted[0]}
  load_idle[$name]=${idle[0]}
  load_peak_ratio[$name]=$ratio
  load_rows+=("$(printf '%-30s | %7s %7s %7s | %7.1f %7.1f %7.1f | %7.1f %7.1f %7.1f | %7.1f | %5s' \
    "$name" "${map[@]}" "${painted[@]}" "${idle[@]}" \
    "$(awk -v kb="$peak_kb" 'BEGIN { printf "%.1f", kb / 1024 }')" "$ratio")")
}

load_failed() {
  load_rows+=("$(printf '%-30s | could not be measured: %s' "$1" "$2")")
  unmeasured=$((unmeasured + 1))
}

# A viewer in a copy of the package whose cast-256.txt is FILE, pressed $load_runs times (a fresh
# viewer each time): from the press to the text box drawn and to the viewer idle again.
measure_viewer_load() {
  local name=$1 file=$2
  local dir samples errors
  dir=$work/$(slug "$name")
  samples=$dir.samples
  errors=$dir.errors
  rm -rf "$dir"
  if ! cp -r "$package" "$dir" || ! cp "$file" "$dir/cast-256.txt"; then
    load_failed "$name" "cannot copy the package to $dir"
    return
  fi
  : >"$samples"
  : >"$errors"
  local run pid wid line
  for ((run = 1; run <= load_runs; run++)); do
    (cd "$dir" && exec ./quillet) >>"$errors" 2>&1 &
    pid=$!
    line=
    wid=$("$xprobe" wait --class quillet --timeout 20 2>>"$errors") &&
      line=$("$xprobe" press-until-idle "$wid" "${cast_button[@]}" --pid "$pid" \
        --region "${text_box[@]}" --timeout 60 2>>"$errors")
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    if [[ -z $line ]]; then
      load_failed "$name" "$(last_error "$errors")"
      return
    fi
    echo "- $line" >>"$samples"
  done
  load_row "$name" "$file" "$samples"
}

# A peer's text box given FILE: from exec to mapped, painted and idle, $load_runs times.
measure_peer_load() {
  local name=$1 file=$2
  shift 2
  local samples errors
  samples=$work/$(slug "$name").samples
  errors=$work/$(slug "$name").errors
  : >"$samples"
  : >"$errors"
  local run line
  for ((run = 1; run <= load_runs; run++)); do
    if ! line=$(cd "$work" && "$xprobe" firstpaint --idle --timeout 180 -- "$@" 2>>"$errors"); then
      load_failed "$name" "$(last_error "$errors")"
      return
    fi
    # "map paint peak ends idle" to "map paint idle peak"
    awk '{ print $1, $2, $5, $3 }' <<<"$line" >>"$samples"
  done
  load_row "$name" "$file" "$samples"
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
    measure_viewer_load "quillet $mb MB" "$file"
    measure_peer_load "yad $mb MB" "$file" yad --text-info --filename="$file"
    measure_peer_load "zenity $mb MB" "$file" zenity --text-info --filename="$file"
    measure_peer_load "yad $mb MB as UTF-8 ($utf8_mb MB)" "$utf8" yad --text-info --filename="$utf8"
    measure_peer_load "zenity $mb MB as UTF-8 ($utf8_mb MB)" "$utf8" \
      zenity --text-info --filename="$utf8"
  done
  load_notes+=("quillet: from the press of \"CAST-256\" in a started viewer; map is not part of it")
  load_notes+=("yad, zenity: from exec; they read UTF-8 only, so the Windows-1251 file itself gives an empty box")
}

print_load_table() {
  echo
  echo "Large text loads: Windows-1251, CR LF lines of 60-120 characters; $load_runs runs each, no warm-up."
  echo "Painted: first drawing in the text box. Idle: the CPU time stopped growing (then still for 100 ms)."
  printf '%-30s | %-23s | %-23s | %-23s | %-7s | %s\n' "program and file" "map ms" "painted ms" \
    "idle ms" "peak MB" "peak/file"
  printf '%-30s | %7s %7s %7s | %7s %7s %7s | %7s %7s %7s | %7s |\n' "" median min max median min \
    max median min max median
  rule 124
  printf '%s\n' "${load_rows[@]}"
  ((${#load_notes[@]} == 0)) || printf 'note: %s\n' "${load_notes[@]}"
}
