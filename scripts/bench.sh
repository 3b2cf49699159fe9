#!/usr/bin/env bash
# Builds the library and the test bench, then starts the bench.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)" --target Tavix
if cmake --build build -j "$(nproc)" --target TavixBench 2>/dev/null; then
    exec build/bin/Tavix
fi
echo "The library is built (build/bin/libTavix.so); the test bench is not built yet."
