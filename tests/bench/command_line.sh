#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# --help and --version answer without a display, on standard output, with
# status 0, and wherever they stand among the options; an unknown argument
# is refused.
#   command_line.sh <folder of Tavix> <version>
set -uo pipefail
bin=$1 version=$2
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$bin/Tavix" "$@" 2>"$err"; }
err=$(mktemp)
trap 'rm -f "$err"' EXIT
fail() { echo "$*"; cat "$err"; exit 1; }

out=$(run --version) || fail "--version: exit status $?"
[[ "$out" == "Tavix $version" ]] || fail "--version printed: $out"

for args in --help "--record-window --help" -h; do
    # shellcheck disable=SC2086
    out=$(run $args) || fail "$args: exit status $?"
    [[ ! -s "$err" ]] || fail "$args wrote to standard error"
    for want in "Usage: $bin/Tavix [--record-window]" "$bin/Tavix --replay FILE" "  --record-window  " \
                "  --replay FILE    " "Exit status:" "  0  " "  1  " "man Tavix"; do
        grep -qF -- "$want" <<<"$out" || fail "$args: no \"$want\" in:"$'\n'"$out"
    done
done
# An argument neither Qt nor the bench takes ends the bench before its window
# opens, naming the argument; Qt's own are taken.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen timeout 20 "$bin/Tavix" -style Fusion \
          --record-windows 2>&1)
[[ $? -eq 1 && "$out" == *"Tavix: unknown argument --record-windows; $bin/Tavix --help lists the options" ]] ||
    fail "an unknown argument: $out"
# A record file named like an option is still the record file.
out=$(run --replay --help)
[[ $? -eq 1 && "$out" == "--help: "*"nothing replayed" ]] || fail "--replay --help: $out"
echo "--help and --version answered without a display"
