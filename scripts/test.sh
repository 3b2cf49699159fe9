#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds everything and runs every test: the Release build with the bench,
# the library under AddressSanitizer and UndefinedBehaviorSanitizer, and the
# fuzzers for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)
fuzz_seconds=${TAVIX_FUZZ_SECONDS:-30}

echo "== Release build and tests"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== Library under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVIX_SANITIZE=address \
    -DTAVIX_BUILD_BENCH=OFF -DTAVIX_BUILD_PERF=OFF
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== Locale changes under ThreadSanitizer"
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVIX_SANITIZE=thread \
    -DTAVIX_BUILD_BENCH=OFF -DTAVIX_BUILD_PERF=OFF
cmake --build build-tsan -j "$jobs" --target test_locale_threads
TSAN_OPTIONS=halt_on_error=1 build-tsan/bin/test_locale_threads

echo "== Fuzzers, ${fuzz_seconds} s each"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DTAVIX_SANITIZE=fuzz -DTAVIX_BUILD_BENCH=OFF -DTAVIX_BUILD_PERF=OFF
cmake --build build-fuzz -j "$jobs"
for fuzzer in build-fuzz/tests/fuzz/fuzz_*; do
    [[ -x "$fuzzer" ]] || continue
    echo "-- $(basename "$fuzzer")"
    "$fuzzer" -max_total_time="$fuzz_seconds" -print_final_stats=0 2>&1 | tail -n 3
done
echo "-- fuzz_strings over the vector paths (UndefinedBehaviorSanitizer, guard pages)"
cmake -S . -B build-fuzz-vec -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DTAVIX_SANITIZE=fuzz-vector -DTAVIX_BUILD_BENCH=OFF -DTAVIX_BUILD_PERF=OFF
cmake --build build-fuzz-vec -j "$jobs" --target fuzz_strings
build-fuzz-vec/tests/fuzz/fuzz_strings -max_total_time="$fuzz_seconds" -print_final_stats=0 2>&1 | tail -n 3

echo "== Tavix.dll for 32-bit Windows, its tests under Wine"
scripts/setup.sh --windows
cmake -S . -B build-win32 -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw32.cmake
cmake --build build-win32 -j "$jobs"
tests/windows/run_under_wine.sh build-win32 -j "$jobs"

echo "== Tavix.dll for 64-bit Windows, its tests under 64-bit Wine"
cmake -S . -B build-win64 -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw64.cmake
cmake --build build-win64 -j "$jobs"
tests/windows/run_under_wine.sh build-win64 -j "$jobs"

echo "== Tests again, for the record"
ctest --test-dir build --output-on-failure -j "$jobs"
