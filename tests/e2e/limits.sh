#!/usr/bin/env bash
# The programs at the edges of the machine's limits: few open files, little memory, few
# processes, a toolkit platform that cannot start, the X server dying as a program starts. In
# every case a program either works (its window shows, and it ends with status 0 when closed),
# or says why in one line on standard error and ends with status 1 before it shows a window, or
# shows the error box and goes on. Never a signal, never a hang: every wait is bounded.
. "$(dirname "$0")/lib.sh"
make_sandbox start quillet zandle
chmod 755 "$SCRATCH" "$WORK"  # the cases run as another user read the programs here
chmod 644 "$WORK"/*.txt
sanitized=${LSAN_OPTIONS:+yes}

# shellcheck disable=SC2016  # expanded by the shell that runs the case
only_standard_descriptors='for fd in /proc/$$/fd/*; do
  fd=${fd##*/}; [ "$fd" -gt 2 ] && eval "exec $fd>&-"; done'
# Runs one program of the sandbox as a case: "as" (root or another user's id), the ulimit
# options, and the environment given. Sets WID (empty when no window showed) and STATUS
# ("running" when it neither showed a window nor ended within 10 seconds).
run_case() {  # run_case USER ULIMIT PROGRAM [NAME=VALUE...]
  local user=$1 limits=$2 program=$3
  shift 3
  local as=()
  [ "$user" != root ] && as=(setpriv --reuid="$(id -u "$user")" --regid="$(id -g "$user")" --clear-groups)
  # Only the standard descriptors are passed on, as from a desktop, not those of the test run.
  (cd "$WORK" && exec env "$@" "${as[@]}" bash -c "$only_standard_descriptors
    ulimit $limits && exec ./$program") >"$SCRATCH/$program.log" 2>&1 &
  PID=$!
  WID=
  STATUS=running
  for _ in $(seq 200); do
    WID=$(xprobe list | awk -v c="$program" '$2 == c { print $1; exit }')
    [ -n "$WID" ] && return
    if ! kill -0 "$PID" 2>/dev/null; then wait "$PID"; STATUS=$?; return; fi
    sleep 0.05
  done
}
# What standard error said, without the toolkit's note about a missing runtime folder.
said() { grep -v '^QStandardPaths' "$SCRATCH/$1.log"; }
# Checks the outcome of a case: a window that closes with status 0, or one line and status 1.
expect_works_or_one_line() {  # expect_works_or_one_line WHAT PROGRAM
  local what=$1 program=$2
  if [ -n "$WID" ]; then
    xprobe close "$WID"
    wait_exit "$PID" 10
    check_eq "$what: shown, closed with status 0" 0 "$STATUS"
    end_hung
    report "$what" "window, status $STATUS"
    return
  fi
  check_eq "$what: no window, status 1" 1 "$STATUS"
  end_hung
  local line
  line=$(said "$program")
  check_eq "$what: one line on standard error ($line)" 1 "$(wc -l <<<"$line")"
  check "$what: the line names the program" grep -q "^$program: " <<<"$line"
  report "$what" "status $STATUS: $line"
}
# Ends a program that hung, and what it started, so that the next case starts afresh.
end_hung() {
  [ "$STATUS" = running ] || return 0
  pkill -KILL -P "$PID" 2>/dev/null
  kill -KILL "$PID" 2>/dev/null
  wait "$PID" 2>/dev/null
}
# The table the note quotes: each case and what it came to.
report() { printf '%-44s %s\n' "$1" "$2" >>"$SCRATCH/table"; }
: >"$SCRATCH/table"

start_x

# The toolkit's platform: named in capitals it is still X11; one it cannot start on is one line.
for program in start quillet zandle; do
  for platform in XCB bogus wayland; do
    run_case root "-c 0" "$program" QT_QPA_PLATFORM=$platform WAYLAND_DISPLAY=
    expect_works_or_one_line "$program QT_QPA_PLATFORM=$platform" "$program"
  done
done

# Open files: too few to start is one line; a low soft limit under a high hard one is raised.
for program in start quillet zandle; do
  for limits in "-n 4" "-n 6" "-n 16" "-n 64 -Sn 8"; do
    run_case root "$limits" "$program"
    expect_works_or_one_line "$program ulimit $limits" "$program"
  done
done

# Memory: ASan needs terabytes of address space and cannot run under a limit on it.
if [ -z "$sanitized" ]; then
  for program in start quillet zandle; do
    for kib in 100000 120000 135000 150000 200000; do
      run_case root "-v $kib" "$program"
      expect_works_or_one_line "$program ulimit -v $kib" "$program"
    done
  done
else
  echo "skip: the limits on memory (AddressSanitizer cannot run under ulimit -v)"
fi

# Processes and threads: a limit that counts all of a user's processes, so run as another user,
# which needs root.
if [ "$(id -u)" = 0 ]; then
  for program in start quillet zandle; do
    for count in 2 4 6 8; do
      run_case nobody "-u $count" "$program"
      expect_works_or_one_line "$program ulimit -u $count (as nobody)" "$program"
    done
  done
else
  echo "skip: the limits on processes (running as another user needs root)"
fi

# A file that cannot be opened for want of descriptors, once the viewer runs: the error box,
# and the viewer goes on. The sanitizers' runtime needs descriptors of its own to check memory.
if [ -z "$sanitized" ]; then
  run_case root "-c 0" quillet
  if [ -n "$WID" ]; then
    prlimit --pid "$PID" --nofile=3:3  # every new descriptor is refused from now on
    click "$WID" 92 200                # the DEAL text
    box=$(window_titled quillet)
    check "quillet out of descriptors: the error box shows" test -n "$box"
    [ -n "$box" ] && xprobe close "$box"
    expect_works_or_one_line "quillet out of descriptors, then closed" quillet
    report "quillet out of descriptors: error box" "$([ -n "$box" ] && echo shown || echo none)"
  else
    fail "quillet did not start for the descriptor case"
  fi
else
  echo "skip: a limit on descriptors lowered while the viewer runs (the sanitizers need their own)"
fi

# A text of 60 MiB: where memory does not suffice, "Out of memory." and the viewer goes on.
if [ -z "$sanitized" ]; then
  yes 'abcdefghij abcdefghij abcdefghij abcdefghij abcdefghij abcdefghij abcdefghij' |
    head -c 62914560 >"$WORK/deal.txt"
  for kib in 190000 500000; do
    run_case root "-v $kib" quillet
    [ -z "$WID" ] && { expect_works_or_one_line "quillet 60 MiB text, ulimit -v $kib" quillet; continue; }
    # The click, and the wait until the viewer has done with it (loaded, or shown the box).
    xprobe press-until-idle "$WID" 92 200 --pid "$PID" --timeout 20 >/dev/null
    for _ in $(seq 20); do
      box=$(xprobe list | awk '$4 == "\"quillet\"" { print $1; exit }')
      [ -n "$box" ] && break
      sleep 0.05
    done
    [ -n "$box" ] && xprobe close "$box"
    expect_works_or_one_line "quillet 60 MiB text, ulimit -v $kib" quillet
    report "quillet 60 MiB text, ulimit -v $kib: error box" \
      "$([ -n "$box" ] && echo shown || echo "none (the text loaded)")"
  done
fi
stop_x

# The X server dying while a program starts: one line, status 1, whenever it dies.
for program in start quillet zandle; do
  for delay in 0.1 0.3 0.5; do
    NO_WM=1 start_x
    launch "$program"
    sleep "$delay"
    kill -KILL "$XVFB_PID"
    wait "$XVFB_PID" 2>/dev/null
    XVFB_PID=
    wait_exit "$PID" 10
    check_eq "$program, X server killed after $delay s: status 1" 1 "$STATUS"
    end_hung
    line=$(said "$program")
    check_eq "$program, X server killed after $delay s: one line ($line)" 1 "$(wc -l <<<"$line")"
    report "$program X server killed after $delay s" "status $STATUS: $line"
  done
done

cat "$SCRATCH/table"
finish
