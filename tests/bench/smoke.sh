#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Smoke test of the real bench under Xvfb.
#   smoke.sh <folder of Tavix> up       it starts, shows "Tavix.dll Test", shows its help on F1 and
#                                       stays up, and exits by its menu
#   smoke.sh <folder of Tavix> missing  without the library beside it, it names it, says where it
#                                       looked and what to do, and exits non-zero
#   smoke.sh <folder of Tavix> noexport <library>  with a library lacking the exports, it names
#                                       the first export it needs and exits non-zero
#   smoke.sh <folder of Tavix> nodisplay  with no display it says so in one line and exits non-zero
set -uo pipefail
bin=$1 mode=$2
if [[ "$mode" == nodisplay ]]; then
    err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$bin/Tavix" 2>&1 >/dev/null)
    rc=$?
    [[ $rc -ne 0 && $rc -ne 124 ]] || { echo "exit status $rc without a display"; exit 1; }
    [[ "$err" == "Tavix: no display to show its window on; "*"xvfb-run -a Tavix" ]] \
        || { echo "not the one line about the display:"; echo "$err"; exit 1; }
    echo "reported: $err; exit status $rc"
    exit 0
fi
. "$(dirname "$0")/x_session.sh"

# Types keys into window $1 (no window manager: focus it directly) until the
# bench ends, a few tries in case a key arrives before its window is ready.
keys_until_ended() {
    local id=$1
    shift
    for _ in 1 2 3 4 5; do
        xdotool windowfocus --sync "$id" 2>/dev/null
        xdotool key --delay 250 "$@" 2>/dev/null
        timeout 3 tail --pid="$pid" -f /dev/null && return 0
        xdotool key Escape 2>/dev/null
    done
    return 1
}

if [[ "$mode" == up ]]; then
    "$bin/Tavix" 2>"$work/err" &
    pid=$!
    id=$(window '^Tavix\.dll Test$')
    [[ -n "$id" ]] || { echo "no window \"Tavix.dll Test\""; cat "$work/err"; exit 1; }
    # F1 opens the help file shipped beside the program; the bench that
    # answers it is still up.
    help=
    for _ in 1 2 3; do
        xdotool windowfocus --sync "$id" 2>/dev/null; xdotool key F1
        help=$(timeout 5 xdotool search --sync --onlyvisible --name '^Tavix Help$' 2>/dev/null | head -n 1)
        [[ -n "$help" ]] && break
    done
    [[ -n "$help" ]] || { echo "F1 showed no window \"Tavix Help\""; exit 1; }
    kill -0 "$pid" 2>/dev/null || { echo "the bench did not stay up"; cat "$work/err"; exit 1; }
    keys_until_ended "$id" alt+h x || { echo "Help, Exit did not end the bench"; exit 1; }
    wait "$pid"; rc=$?; pid=
    [[ $rc -eq 0 ]] || { echo "exit status $rc"; cat "$work/err"; exit 1; }
    echo "started, showed \"Tavix.dll Test\", stayed up, opened its help by F1, ended by Exit"
else
    cp "$bin/Tavix" "$work/"
    expected='library "Tavix"'
    if [[ "$mode" == noexport ]]; then
        cp "$3" "$work/libTavix.so.1"
        expected='export "seterrno"'
    fi
    "$work/Tavix" 2>"$work/err" &
    pid=$!
    id=$(window 'Tavix')
    [[ -n "$id" ]] || { echo "no message box"; cat "$work/err"; exit 1; }
    keys_until_ended "$id" Return || { echo "the bench did not end after its message"; exit 1; }
    wait "$pid"; rc=$?; pid=
    [[ $rc -ne 0 ]] || { echo "exit status 0 without the library"; exit 1; }
    grep -q "$expected" "$work/err" || { echo "standard error does not name $expected:"; cat "$work/err"; exit 1; }
    if [[ "$mode" == missing ]]; then
        # Each place it looked, by name, then what to do and the loader's own words.
        for line in "  beside the program: $work/libTavix.so.1" "  in the installed library folder: ${work%/*}/lib/libTavix.so.1" \
                    "  by the system's search: libTavix.so.1" \
                    "Install it (the libtavix1 package), or copy libTavix.so.1 beside the program."; do
            grep -qxF -- "$line" "$work/err" || { echo "standard error lacks \"$line\":"; cat "$work/err"; exit 1; }
        done
        grep -q '^Detail: .*libTavix.so.1: cannot open shared object file' "$work/err" \
            || { echo "standard error lacks the loader's error:"; cat "$work/err"; exit 1; }
    fi
    echo "reported: $(grep -m 1 'Tavix:' "$work/err"); exit status $rc"
fi
