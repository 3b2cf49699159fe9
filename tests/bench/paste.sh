#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Pasting text with a NUL into a box of the real bench under Xvfb, from the X
# clipboard another program owns: the part before the NUL goes in at the
# cursor, the rest of the box stays, and Undo takes the paste back.
#   paste.sh <folder of Tavix> <clipboard program>
set -uo pipefail
bin=$1 clip=$2
. "$(dirname "$0")/x_session.sh"
fail() { echo "$1"; cat "$work/err"; exit 1; }
# What the box holds, through the clipboard: select all, copy, read it back.
held() {
    keys "$dialog" ctrl+a ctrl+c
    for _ in $(seq 50); do
        got=$("$clip" get)
        [[ "$got" == "$1" ]] && return 0
        sleep 0.1
    done
    return 1
}

"$bin/Tavix" 2>"$work/err" &
pid=$!
main=$(window '^Tavix\.dll Test$')
[[ -n "$main" ]] || fail "no window \"Tavix.dll Test\""
# Down in the list opens memset's dialog, its character box first to type into.
dialog=$(memset_dialog "$main")
[[ -n "$dialog" ]] || fail "no dialog \"memset\" opened"
keys "$dialog" a b c Left Left
coproc owner { "$clip" set 'X\0Y'; }
read -r -t 10 ready <&"${owner[0]}"
[[ "$ready" == ready ]] || fail "the clipboard program does not own the clipboard"
keys "$dialog" ctrl+v
held 'aXbc' || fail "after the paste the box holds \"$got\", not \"aXbc\""
keys "$dialog" ctrl+z
held 'abc' || fail "after Undo the box holds \"$got\", not \"abc\""
echo "pasted X\\0Y after a in abc: aXbc; Undo: abc"
