#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real bench under Xvfb: --record-window opens the record window beside
# the main window, Escape closes it, Ctrl+R in the main window brings it back once closed, and
# closing the main window ends the bench with it open.
#   record_window.sh <folder of Tavix>
set -uo pipefail
bin=$1
. "$(dirname "$0")/x_session.sh"
gone() { for _ in $(seq 20); do [[ -z $(xdotool search --onlyvisible --name "$1" 2>/dev/null) ]] && return 0; sleep 0.25; done; return 1; }

"$bin/Tavix" --record-window 2>"$work/err" &
pid=$!
main=$(window '^Tavix\.dll Test$')
[[ -n "$main" ]] || { echo "no main window"; cat "$work/err"; exit 1; }
record=$(window '^Tavix Record$')
[[ -n "$record" ]] || { echo "--record-window showed no window \"Tavix Record\""; exit 1; }
for _ in 1 2 3; do
    xdotool windowfocus --sync "$record" 2>/dev/null; sleep 0.3; xdotool key Escape
    gone '^Tavix Record$' && break
done
gone '^Tavix Record$' || { echo "Escape did not close the record window"; exit 1; }
kill -0 "$pid" 2>/dev/null || { echo "closing the record window ended the bench"; exit 1; }
record=
for _ in 1 2 3; do
    xdotool windowfocus --sync "$main" 2>/dev/null; sleep 0.3; xdotool key ctrl+r
    record=$(timeout 5 xdotool search --sync --onlyvisible --name '^Tavix Record$' 2>/dev/null | head -n 1)
    [[ -n "$record" ]] && break
done
[[ -n "$record" ]] || { echo "Ctrl+R showed no window \"Tavix Record\""; exit 1; }
for _ in 1 2 3 4 5; do
    xdotool windowfocus --sync "$main" 2>/dev/null; sleep 0.3; xdotool key --delay 250 alt+h x 2>/dev/null
    timeout 3 tail --pid="$pid" -f /dev/null && break
done
kill -0 "$pid" 2>/dev/null && { echo "Exit did not end the bench with the record window open"; exit 1; }
wait "$pid"; rc=$?; pid=
[[ $rc -eq 0 ]] || { echo "exit status $rc"; cat "$work/err"; exit 1; }
echo "--record-window and Ctrl+R showed the record window; Exit ended the bench"
