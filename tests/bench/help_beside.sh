#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The help window beside a modal dialog, in the real bench under Xvfb: F1
# opens it in a process of its own, to the right of the main window; while a function dialog or a question is
# open the main window takes no input, yet the help window takes clicks, keys
# and searches;
# Exit ends the help with the bench.
#   help_beside.sh <folder of Tavix>
set -uo pipefail
bin=$1
. "$(dirname "$0")/x_session.sh"
fail() { echo "$1"; cat "$work/err"; exit 1; }

# The window whose whole name is $1, waiting up to $2 s (10 unless told).
window() { timeout "${2:-10}" xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
# Whether the window whose whole name is $1 has gone, within 10 s.
gone() {
    for _ in $(seq 100); do
        [[ -z "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ]] && return 0
        sleep 0.1
    done
    return 1
}
# Whether window $1's name matches the pattern $2, within 10 s.
named() {
    for _ in $(seq 100); do
        [[ "$(xdotool getwindowname "$1" 2>/dev/null)" == $2 ]] && return 0
        sleep 0.1
    done
    return 1
}
# Whether window $1's name is other than $2, within 10 s.
renamed() {
    for _ in $(seq 100); do
        [[ "$(xdotool getwindowname "$1" 2>/dev/null)" != "$2" ]] && return 0
        sleep 0.1
    done
    return 1
}

"$bin/Tavix" 2>"$work/err" &
pid=$!
main=$(window 'Tavix\.dll Test' 20)
[[ -n "$main" ]] || fail "no window \"Tavix.dll Test\""
help=
for _ in 1 2 3; do
    keys "$main" F1
    help=$(window 'Tavix Help' 5)
    [[ -n "$help" ]] && break
done
[[ -n "$help" ]] || fail "F1 showed no window \"Tavix Help\""
helper=$(xdotool getwindowpid "$help")
[[ -n "$helper" && "$helper" != "$pid" ]] || fail "the help window is the bench's own (pid $helper)"
# Beside the main window, to its right, and on the screen.
eval "$(xdotool getwindowgeometry --shell "$main")"; mx=$X my=$Y mw=$WIDTH
eval "$(xdotool getdisplaygeometry --shell | sed 's/^/SCREEN_/')"
eval "$(xdotool getwindowgeometry --shell "$help")"
((X == mx + mw && Y == my && X + WIDTH <= SCREEN_WIDTH && Y + HEIGHT <= SCREEN_HEIGHT)) \
    || fail "the help window at $X,$Y ${WIDTH}x$HEIGHT is not right of the main window at $mx,$my, on the screen"

# The list has the focus at start: Down chooses memset and opens its dialog.
dialog=$(memset_dialog "$main")
[[ -n "$dialog" ]] || fail "no dialog \"memset\" opened"

# The help takes a search, a click on a topic and its keys.
keys "$help" ctrl+f
xdotool type --delay 50 desserts
keys "$help" Return
named "$help" 'Tavix Help - _strrev' || fail "the search under the dialog showed no \"_strrev\""
keys "$help" ctrl+f ctrl+a BackSpace Tab Home
named "$help" 'Tavix Help' || fail "Home in the topics did not return to the contents"
eval "$(xdotool getwindowgeometry --shell "$help")"
xdotool mousemove --window "$help" 40 $((HEIGHT / 2)) click 1
named "$help" 'Tavix Help - *' || fail "a click on the topics showed \"$(xdotool getwindowname "$help")\""
name=$(xdotool getwindowname "$help")
keys "$help" Page_Down Down
renamed "$help" "$name" || fail "Down in the topics did not move on from \"$name\""

# A question box over the dialog leaves the help as usable: Execute with
# empty boxes asks (Tab from the character box: code, count, Execute).
keys "$dialog" Tab Tab Tab space
question=$(window Confirm 5)
[[ -n "$question" ]] || fail "Execute with empty boxes asked nothing"
keys "$help" ctrl+f ctrl+a
xdotool type --delay 50 'Illegal byte'
keys "$help" Return
named "$help" 'Tavix Help - strerror' || fail "the search under the question showed no \"strerror\""

# The main window takes no input meanwhile: Help, Exit does nothing. The
# bench takes its events in order, so once the question has gone by the
# Escape sent after them, those keys have been dealt with.
keys "$main" alt+h x
keys "$question" Escape
gone Confirm || fail "No did not close the question"
kill -0 "$pid" 2>/dev/null || fail "the bench ended while its dialog was open"
[[ -n "$(xdotool search --onlyvisible --name '^memset$' 2>/dev/null)" ]] || fail "the dialog closed under the main window's keys"

# Cancel closes the dialog; then Exit ends the bench and its help.
eval "$(xdotool getwindowgeometry --shell "$dialog")"
for _ in 1 2 3; do
    xdotool mousemove --window "$dialog" $((WIDTH - 45)) $((HEIGHT - 22)) click 1
    gone memset && break
done
gone memset || fail "Cancel did not close the dialog"
for _ in 1 2 3; do
    keys "$main" alt+h x
    timeout 3 tail --pid="$pid" -f /dev/null && break
done
kill -0 "$pid" 2>/dev/null && fail "Help, Exit did not end the bench"
wait "$pid"; rc=$?; pid=
[[ $rc -eq 0 ]] || fail "exit status $rc"
timeout 5 tail --pid="$helper" -f /dev/null || fail "the help outlived the bench"
echo "help in process $helper took searches, a click and keys beside a modal dialog and a question; ended with the bench"
