#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real bench under Xvfb: --record-window opens the record window beside
# the main window, to its right; Escape closes it; Ctrl+R in the main window
# brings it back once closed, below the main window when the screen has no
# room to its right, on the screen either way. Two Executes later, Ctrl+A and
# Ctrl+C in its list put their record lines on the clipboard, which replay
# as they are. Closing the main window ends the bench with it open.
#   record_window.sh <folder of Tavix> <clipboard program>
set -uo pipefail
bin=$1 clip=$2
. "$(dirname "$0")/x_session.sh"
fail() { echo "$1"; cat "$work/err"; exit 1; }
gone() { for _ in $(seq 50); do [[ -z $(xdotool search --onlyvisible --name "$1" 2>/dev/null) ]] && return 0; sleep 0.1; done; return 1; }
# X, Y, WIDTH and HEIGHT of window $1, frame and all (there is no window manager).
geometry() { eval "$(xdotool getwindowgeometry --shell "$1")"; }
# The screen's size, for "on the screen".
eval "$(xdotool getdisplaygeometry --shell | sed 's/^/SCREEN_/')"
on_screen() { ((X >= 0 && Y >= 0 && X + WIDTH <= SCREEN_WIDTH && Y + HEIGHT <= SCREEN_HEIGHT)); }

"$bin/Tavix" --record-window 2>"$work/err" &
pid=$!
main=$(window '^Tavix\.dll Test$')
[[ -n "$main" ]] || fail "no main window"
record=$(window '^Tavix Record$')
[[ -n "$record" ]] || fail "--record-window showed no window \"Tavix Record\""
geometry "$main"; mx=$X my=$Y mw=$WIDTH mh=$HEIGHT
geometry "$record"
((X == mx + mw && Y == my)) && on_screen || fail "the record window at $X,$Y ${WIDTH}x$HEIGHT is not right of the main window at $mx,$my ${mw}x$mh"
for _ in 1 2 3; do
    keys "$record" Escape
    gone '^Tavix Record$' && break
done
gone '^Tavix Record$' || fail "Escape did not close the record window"
kill -0 "$pid" 2>/dev/null || fail "closing the record window ended the bench"

# No room to the right: below, moved back onto the screen.
xdotool windowmove --sync "$main" $((SCREEN_WIDTH - mw - 20)) 100
geometry "$main"; mx=$X my=$Y mw=$WIDTH mh=$HEIGHT
record=
for _ in 1 2 3; do
    keys "$main" ctrl+r
    record=$(timeout 5 xdotool search --sync --onlyvisible --name '^Tavix Record$' 2>/dev/null | head -n 1)
    [[ -n "$record" ]] && break
done
[[ -n "$record" ]] || fail "Ctrl+R showed no window \"Tavix Record\""
geometry "$record"
((Y == my + mh)) && on_screen || fail "the record window at $X,$Y ${WIDTH}x$HEIGHT is not below the main window at $mx,$my ${mw}x$mh, on the screen"

# memset's dialog (Down in the list): a character, a count, Execute twice.
dialog=$(memset_dialog "$main")
[[ -n "$dialog" ]] || fail "no dialog \"memset\" opened"
keys "$dialog" A Tab Tab 3 Tab space space
keys "$record" ctrl+a ctrl+c
for _ in $(seq 50); do
    "$clip" get >"$work/copied.jsonl"
    [[ $(grep -c '"function":"memset"' "$work/copied.jsonl") -eq 2 ]] && break
    sleep 0.1
done
[[ $(grep -c . "$work/copied.jsonl") -eq 2 ]] || fail "Ctrl+A, Ctrl+C copied: $(head -c 300 "$work/copied.jsonl")"
env -u DISPLAY QT_QPA_PLATFORM=offscreen "$bin/Tavix" --replay "$work/copied.jsonl" >"$work/replayed" 2>&1
tail -n 1 "$work/replayed" | grep -qx '2 entries, 2 match' || fail "the copy does not replay: $(cat "$work/replayed")"

for _ in 1 2 3; do
    keys "$dialog" Tab Tab space
    gone '^memset$' && break
done
for _ in 1 2 3 4 5; do
    xdotool windowfocus --sync "$main" 2>/dev/null; xdotool key --delay 250 alt+h x 2>/dev/null
    timeout 3 tail --pid="$pid" -f /dev/null && break
done
kill -0 "$pid" 2>/dev/null && fail "Exit did not end the bench with the record window open"
wait "$pid"; rc=$?; pid=
[[ $rc -eq 0 ]] || fail "exit status $rc"
echo "the record window opened right of the main window, then below it; its copy of two Executes replayed; Exit ended the bench"
