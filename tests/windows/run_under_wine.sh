#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the tests of a cross-built tree (ctest arguments follow the tree) under
# Wine in a throw-away prefix, headless.
#   tests/windows/run_under_wine.sh build-win32 -j 2   (or build-win64: 64-bit Wine)
set -euo pipefail
tree=$1
shift
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/tavix-wine.XXXXXX")
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
unset DISPLAY WAYLAND_DISPLAY
# One server for the whole run: the prefix's services start once, not in a
# race between the first test programs.
wineserver -p
wineboot -i >/dev/null 2>&1
# A test that hangs under Wine ends at the timeout instead of holding the run.
ctest --test-dir "$tree" --output-on-failure --timeout 300 "$@"
