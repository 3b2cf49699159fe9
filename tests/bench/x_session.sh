# SPDX-License-Identifier: MIT
# Sourced by the tests that drive the real bench under Xvfb: runs the calling
# script again inside a virtual display, then gives it a scratch folder
# ($work, removed at the end, as is the bench started as $pid) and window().
if [[ -z "${SMOKE_INSIDE_X:-}" ]]; then
    SMOKE_INSIDE_X=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb LD_LIBRARY_PATH=
work=$(mktemp -d)
trap 'rm -rf "$work"; [[ -n "${pid:-}" ]] && kill "$pid" 2>/dev/null' EXIT

# The window named $1, waiting up to 20 s for it.
window() { timeout 20 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
