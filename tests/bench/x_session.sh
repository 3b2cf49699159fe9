# SPDX-License-Identifier: MIT
# Sourced by the tests that drive the real bench under Xvfb: runs the calling
# script again inside a virtual display, then gives it a scratch folder
# ($work, removed at the end, as is the bench started as $pid), window(),
# keys() and memset_dialog().
if [[ -z "${SMOKE_INSIDE_X:-}" ]]; then
    SMOKE_INSIDE_X=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb LD_LIBRARY_PATH=
work=$(mktemp -d)
trap 'rm -rf "$work"; [[ -n "${pid:-}" ]] && kill "$pid" 2>/dev/null' EXIT

# The window named $1, waiting up to 20 s for it.
window() { timeout 20 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1; }

# Keys into window $1 (no window manager: focus it directly).
keys() {
    local id=$1
    shift
    xdotool windowfocus --sync "$id" 2>/dev/null
    xdotool key --delay 100 "$@"
}

# memset's dialog, which Down in the list of main window $1 (the list has the
# focus at start) opens; nothing when it does not open.
memset_dialog() {
    local dialog
    for _ in 1 2 3; do
        keys "$1" Down
        dialog=$(timeout 5 xdotool search --sync --onlyvisible --name '^memset$' 2>/dev/null | head -n 1)
        [[ -n "$dialog" ]] && { echo "$dialog"; return; }
    done
}
