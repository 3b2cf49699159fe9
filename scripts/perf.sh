#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the benchmarks and runs every one, then the bench's start and dialog
# times under Xvfb, and ends with one table of every ratio: ours / peer,
# measured side by side in the same run, with its goal and "met" or "MISSED".
#   scripts/perf.sh [Google Benchmark options, e.g. --benchmark_min_time=0.1]
# The programs' own output stays in build/perf.log.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVIX_BUILD_PERF=ON
cmake --build build -j "$(nproc)" --target perf TavixBench

color=false
[[ -t 1 ]] && color=true
log=build/perf.log
: >"$log"
for program in build/bin/perf_*; do
    [[ -x "$program" ]] || continue
    echo "== $(basename "$program")" | tee -a "$log"
    "$program" --benchmark_color="$color" "$@" 2>&1 | tee -a "$log"
done
echo "== start_time" | tee -a "$log"
perf/start_time.sh build/bin 2>&1 | tee -a "$log"

# ratio  <ours> / <peer>  <ratio>  goal <= <goal>  met|MISSED [note]
# ratio  <ours> / <peer>  <ratio>  (no goal)
echo
awk -v color="$color" '
    /^== / { program = $2; next }
    /^ratio / {
        line = substr($0, 8)
        split(line, halves, " / ")
        ours = halves[1]; sub(/ +$/, "", ours)
        rest = substr(line, length(halves[1]) + 4)
        if (match(rest, / +-?[0-9.]+ +(goal <= |\(no goal\))/)) {
            peer = substr(rest, 1, RSTART - 1)
            tail = substr(rest, RSTART)
        } else { peer = rest; tail = "" }
        n = split(tail, f, " ")
        ratio = f[1]
        if (f[2] == "goal") { goal = "<= " f[4]; verdict = f[5] }
        else { goal = "-"; verdict = "(no goal)" }
        note = ""
        for (i = 6; i <= n; i++) note = note " " f[i]
        if (verdict == "met") met++
        else if (verdict == "MISSED") missed++
        else free++
        if (color == "true" && verdict == "MISSED") verdict = "\033[31mMISSED\033[0m"
        printf "%-14s %-34s %-34s %8s %9s  %s%s\n", program, ours, peer, ratio, goal, verdict, note
    }
    BEGIN { printf "%-14s %-34s %-34s %8s %9s  %s\n", "program", "ours", "peer", "ratio", "goal", "result" }
    END { printf "\ngoals met: %d, MISSED: %d; shown without a goal: %d\n", met, missed, free }
' "$log"
