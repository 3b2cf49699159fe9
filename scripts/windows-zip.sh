#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Packs the Windows deliverable from whichever builds exist:
#   scripts/windows-zip.sh build-win32 [build-win64] [-o Tavix-windows.zip]
# Each tree must be built (cmake --build <tree>); its DLL goes under x86/ or
# x64/ by its bitness.
set -euo pipefail
cd "$(dirname "$0")/.."
output=Tavix-windows.zip
trees=()
while [[ $# -gt 0 ]]; do
    case $1 in
        -o) output=$2; shift 2 ;;
        *) trees+=("$1"); shift ;;
    esac
done
[[ ${#trees[@]} -gt 0 ]] || { echo "usage: $0 <build tree> [<build tree>] [-o <zip>]" >&2; exit 2; }
IFS=';'
exec cmake -DBUILDS="${trees[*]}" -DOUTPUT="$output" -P cmake/TavixWindowsZip.cmake
