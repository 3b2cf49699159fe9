#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the library and the test bench, then starts the bench.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)" --target Tavix TavixBench
exec build/bin/Tavix
