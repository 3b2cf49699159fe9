#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the glibc locales of the benchmarks' peers into a folder of their own
# (glibc_locale.h), so that nothing is installed on the system; the programs
# find them through LOCPATH. Each is made once; a locale localedef cannot make
# is reported, and its peers then say they could not run.
#   perf/glibc_locales.sh <folder>
set -uo pipefail
dir=$1
mkdir -p "$dir"
status=0
for name in de_DE.ISO-8859-1 en_US.ISO-8859-1 de_DE.UTF-8 ja_JP.UTF-8; do
    [[ -f "$dir/$name/LC_COLLATE" ]] && continue
    # localedef exits 1 for warnings about the source data it still compiles.
    localedef --no-archive -i "${name%%.*}" -f "${name#*.}" "$dir/$name" 2>"$dir/$name.log"
    if [[ ! -f "$dir/$name/LC_COLLATE" ]]; then
        echo "glibc_locales: could not make $name:" >&2
        cat "$dir/$name.log" >&2
        status=1
    fi
done
exit $status
