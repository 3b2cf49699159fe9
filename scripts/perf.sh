#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the benchmarks and runs every one, each pinned to one core, the case
# and wide ones a second time with AVX2 turned off (their SSE2 forms beside
# glibc's forms without AVX2), then the bench's start and dialog times under
# Xvfb. Ends with one table of every ratio, ours / peer, measured side by
# side in the same run, with its goal and result, a summary of what was met,
# missed (with the known cause), beyond this machine or not measured, and a
# chart of every ratio against its goal.
#   scripts/perf.sh [Google Benchmark options, e.g. --benchmark_repetitions=3]
#   PERF_CPU=<n> chooses the core (default: the last one).
# The programs' own output stays in build/perf.log, the table in
# build/perf.txt, the chart in build/perf.svg.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)" --target perf TavixBench

# The peers' glibc locales, made once into the build tree (glibc_locale.h).
export LOCPATH=$PWD/build/perf-locales
perf/glibc_locales.sh "$LOCPATH" || echo "perf: the peers of a missing locale will say they could not run" >&2

color=false
[[ -t 1 ]] && color=true
cpu=${PERF_CPU:-$(($(nproc) - 1))}
log=build/perf.log
: >"$log"
run() {  # <label> <program> [environment assignments...]
    local label=$1 program=$2
    shift 2
    echo "== $label" | tee -a "$log"
    env "$@" taskset -c "$cpu" "$program" --benchmark_color="$color" "${options[@]}" 2>&1 | tee -a "$log"
}
options=("$@")
start=$SECONDS
for program in build/bin/perf_*; do
    [[ -x "$program" ]] || continue
    name=$(basename "$program")
    run "$name" "$program"
    case $name in
        perf_case | perf_wide)
            run "$name SSE2" "$program" GLIBC_TUNABLES="${GLIBC_TUNABLES:+$GLIBC_TUNABLES:}glibc.cpu.hwcaps=-AVX2"
            ;;
    esac
done
echo "== start_time" | tee -a "$log"
perf/start_time.sh build/bin 2>&1 | tee -a "$log"
echo "perf: the runs took $((SECONDS - start)) s" | tee -a "$log"

echo
summary_options=()
[[ $color == true ]] && summary_options+=(--color)
python3 perf/summary.py "$log" build/perf.txt build/perf.svg "${summary_options[@]}"
