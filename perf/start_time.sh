#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The bench's start and its dialogs under Xvfb, in the ratio form of the other
# benchmarks:
#   - from starting Tavix to its main window shown, against an empty Qt
#     Widgets window (empty_window) started the same way in the same run;
#   - from the key that changes the function list to the dialog shown, in
#     milliseconds, with the empty window's start beside it.
# Times come from the programs' TAVIX_SHOWN_LOG hook (first expose, painted);
# the medians of the rounds count.
#   perf/start_time.sh <folder of Tavix and empty_window> [rounds]
set -uo pipefail
bin=$1 rounds=${2:-9}
if [[ -z "${START_INSIDE_X:-}" ]]; then
    START_INSIDE_X=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb
work=$(mktemp -d)
pid=
trap '[[ -n "$pid" ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

now_us() { echo $((${EPOCHREALTIME/./})); }
# The time of the first line of $1 that matches $2, waiting up to 20 s.
logged() {
    local line
    for _ in $(seq 2000); do
        line=$(grep -m 1 -E "$2" "$1" 2>/dev/null) && { echo "${line%% *}"; return 0; }
        sleep 0.01
    done
    return 1
}
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# start <program> <title>: sets $took to the microseconds from its start to
# its window shown, and leaves it running as $pid with its log in $log.
start() {
    log=$work/log.$RANDOM
    : >"$log"
    local t0 t1
    t0=$(now_us)
    TAVIX_SHOWN_LOG=$log "$1" >"$work/err" 2>&1 &
    pid=$!
    t1=$(logged "$log" "^[0-9]+ shown $2\$") || { echo "start_time: $1 showed no window \"$2\"" >&2; cat "$work/err" >&2; exit 1; }
    took=$((t1 - t0))
}
stop() { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; pid=; }

# One start of each first, so neither pays for a cold disk cache alone.
for program in "$bin/empty_window|Empty" "$bin/Tavix|Tavix\\.dll Test"; do
    start "${program%%|*}" "${program#*|}"
    stop
done
for _ in $(seq "$rounds"); do
    start "$bin/empty_window" Empty; stop; echo "$took" >>"$work/empty"
    start "$bin/Tavix" 'Tavix\.dll Test'; stop; echo "$took" >>"$work/bench"
done

# Dialogs: Down in the function list (which has the focus) chooses the next
# function and opens its dialog; its Cancel button closes it.
start "$bin/Tavix" 'Tavix\.dll Test'
main=$(xdotool search --onlyvisible --name '^Tavix\.dll Test$' | head -n 1)
for i in $(seq "$rounds"); do
    xdotool windowfocus --sync "$main" 2>/dev/null
    sleep 0.3
    : >"$log"
    xdotool key Down
    pressed=$(logged "$log" '^[0-9]+ input cbxCFunction$') || { echo "start_time: the list got no key" >&2; exit 1; }
    shown=$(logged "$log" '^[0-9]+ shown ') || { echo "start_time: no dialog after the list changed" >&2; exit 1; }
    echo $((shown - pressed)) >>"$work/dialog"
    title=$(grep -m 1 ' shown ' "$log" | cut -d' ' -f3-)
    # No window manager: focus the dialog, then Cancel (Shift+Tab from the
    # first box reaches it), a few tries.
    dialog=$(xdotool search --onlyvisible --name "^$title\$" | head -n 1)
    for _ in 1 2 3 4 5; do
        xdotool windowfocus --sync "$dialog" 2>/dev/null; sleep 0.3
        xdotool key shift+Tab space
        sleep 0.5
        xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1 || break
    done
done
stop

empty=$(median <"$work/empty") bench=$(median <"$work/bench") dialog=$(median <"$work/dialog")
awk -v e="$empty" -v b="$bench" -v d="$dialog" -v n="$rounds" 'BEGIN {
    printf "start_time: medians of %d rounds: Tavix %.1f ms, empty window %.1f ms, dialog %.1f ms\n", n, b / 1000, e / 1000, d / 1000
    r = b / e
    printf "ratio  %-30s / %-30s %6.2f  goal <= %.2f  %s\n", "Tavix start to main window", "empty Qt window start", r, 1.5, r <= 1.5 ? "met" : "MISSED"
    r = d / 1000
    printf "ratio  %-30s / %-30s %6.2f  goal <= %.2f  %s  (empty window start %.1f ms)\n", "dialog open, ms", "1 ms (absolute)", r, 30, r <= 30 ? "met" : "MISSED", e / 1000
}'
