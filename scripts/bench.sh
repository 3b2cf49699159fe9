#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what building and running the bench needs, builds the library and
# the test bench, then starts the bench (arguments go to it).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --bench
# A new build folder leaves out the tests and benchmarks, whose packages only
# scripts/test.sh installs; one that exists keeps its settings.
if [[ ! -f build/CMakeCache.txt ]]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVIX_BUILD_TESTS=OFF -DTAVIX_BUILD_PERF=OFF
fi
cmake --build build -j "$(nproc)" --target Tavix TavixBench
exec build/bin/Tavix "$@"
