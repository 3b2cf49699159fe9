#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program replaying a record without a display.
#   replay.sh <Tavix> <record> session            every entry matches, status 0
#   replay.sh <Tavix> <record> changed <library>  beside a library whose strspn counts one
#                                                 more, exactly the strspn entries differ, status 1
#   replay.sh <Tavix> <record> malformed          records with a bad second line (an unknown
#                                                 function or locale, a key twice, an error number or
#                                                 FunctionIndex out of range) are refused by line, and
#                                                 an empty or missing one as a whole, nothing replayed
#   replay.sh <Tavix> <record> missing            without the library it says so and ends, status 1
set -uo pipefail
bench=$1 record=$2 mode=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*"; cat "$work/out"; exit 1; }
# No display of any kind: the replay needs none.
replay() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" --replay "$work/record" >"$work/out" 2>"$work/err"; }
entries=$(grep -c . "$record")
[[ $entries -gt 100 ]] || { echo "the record holds only $entries entries"; exit 1; }

case $mode in
session)
    cp "$record" "$work/record"
    replay "$bench"
    status=$?
    [[ $status -eq 0 ]] || fail "status $status, expected 0"
    [[ $(grep -c ': match$' "$work/out") -eq $entries ]] || fail "not every entry matched"
    tail -n 1 "$work/out" | grep -qx "$entries entries, $entries match" || fail "no summary"
    ;;
changed)
    # The bench loads the library beside itself first: the changed one takes
    # every name the real one has there.
    cp "$record" "$work/record"
    cp "$bench" "$work/Tavix"
    for real in "$(dirname "$bench")"/libTavix.so*; do
        cp "$4" "$work/$(basename "$real")"
    done
    replay "$work/Tavix"
    status=$?
    [[ $status -eq 1 ]] || fail "status $status, expected 1"
    changed=$(grep -n '"function":"strspn"' "$record" | cut -d: -f1)
    [[ -n "$changed" ]] || fail "the record has no strspn entry"
    for n in $changed; do
        grep -q "^line $n strspn (.*): txtCharPos differs: expected \"[^\"]*\", actual " "$work/out" \
            || fail "line $n (strspn) is not reported as changed"
    done
    [[ $(grep -c ': match$' "$work/out") -eq $((entries - $(wc -w <<<"$changed"))) ]] \
        || fail "entries other than strspn's differ"
    first=$(head -n 1 <<<"$changed")
    tail -n 1 "$work/out" | grep -q "the first difference is at line $first$" || fail "the summary names no line $first"
    ;;
malformed)
    # A good first line, then a bad one: refused by its line before the first
    # runs, or the empty file as a whole.
    first=$(head -n 1 "$record")
    refused() {
        replay "$bench"
        status=$?
        [[ $status -eq 1 ]] || fail "$1: status $status, expected 1"
        grep -qF -- "$2" "$work/out" && grep -q ', nothing replayed$' "$work/out" || fail "$1: not refused with \"$2\""
        ! grep -q '^line [0-9]* .*: ' "$work/out" || fail "$1: an entry was replayed"
    }
    bad() { { echo "$first"; sed "$1" <<<"$first"; } >"$work/record"; refused "$2" "line 2: $3"; }
    bad 's/"function":"[^"]*"/"function":"strfoo"/' "unknown function" 'unknown function "strfoo"'
    bad 's/^{/{"index":0,/' "a key twice" 'the key "index" appears twice'
    bad 's/"errorAfter":[0-9]*/"errorAfter":99/' "error number" 'field "errorAfter" is 99, not an error number from 0 to 42'
    bad 's/"locale":"[^"]*"/"locale":"Klingon_Kronos.1252"/' "unknown locale" \
        'the library knows no locale "Klingon_Kronos.1252"'
    bad 's/"index":[0-9]*/"index":9/' "FunctionIndex" 'field "index" is 9, but '
    printf '\n\n' >"$work/record"
    refused "empty file" ": no entries, nothing replayed"
    rm "$work/record"
    refused "missing file" "No such file or directory"
    [[ $(cat "$work/out") == "$work/record: No such file or directory, nothing replayed" ]] ||
        fail "missing file: not named once"
    ;;
missing)
    cp "$record" "$work/record"
    cp "$bench" "$work/Tavix"
    timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$work/Tavix" --replay "$work/record" \
        >"$work/out" 2>"$work/err"
    status=$?
    [[ $status -eq 1 ]] || fail "status $status, expected 1"
    grep -q 'library "Tavix"' "$work/err" || fail "standard error does not name the library: $(cat "$work/err")"
    ! grep -q 'match' "$work/out" || fail "an entry was replayed"
    ;;
esac
