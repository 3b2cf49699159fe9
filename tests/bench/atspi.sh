#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real bench under Xvfb, driven through the accessibility bus by atspi.py,
# with its record and help windows.
#   atspi.sh <folder of Tavix>
# Exits 77 (skipped) when the accessibility bus or its Python binding is not
# there to start; scripts/setup.sh installs them.
set -uo pipefail
bin=$1
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
if [[ -z "${ATSPI_INSIDE_X:-}" ]]; then
    if [[ ! -x "$launcher" ]] || ! command -v dbus-run-session >/dev/null ||
        ! /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
        echo "skipped: no accessibility bus here (at-spi2-core, dbus, gir1.2-atspi-2.0)"
        exit 77
    fi
    ATSPI_INSIDE_X=1 exec xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- "$0" "$@"
fi
export LD_LIBRARY_PATH= NO_AT_BRIDGE=0 XDG_RUNTIME_DIR=$(mktemp -d)
"$launcher" --launch-immediately 2>/dev/null &
bus=$!
trap 'kill "$bus" 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR"' EXIT
for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.2
done
if ! dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; then
    echo "skipped: the accessibility bus did not start"
    exit 77
fi
/usr/bin/python3 "$here/atspi.py" "$bin/Tavix"
