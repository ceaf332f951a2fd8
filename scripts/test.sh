#!/usr/bin/env bash
# Builds from scratch and runs every test: an optimised build and a build
# under AddressSanitizer and UndefinedBehaviorSanitizer, then the input fuzzer
# for a bounded time where clang++ is installed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc 2>/dev/null || echo 4)"
cd "$root"

rm -rf build build-asan build-fuzz
# The benchmarks are built (not run) where Google Benchmark is installed.
bench=OFF
if [ -f /usr/include/benchmark/benchmark.h ] || [ -f /usr/local/include/benchmark/benchmark.h ]; then
  bench=ON
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELDOR_BENCH="$bench"
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVELDOR_SANITIZE=ON
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

if [ -d fuzz ] && command -v clang++ >/dev/null 2>&1; then
  CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DVELDOR_SANITIZE=ON \
    -DVELDOR_FUZZ=ON -DVELDOR_TESTS=OFF
  cmake --build build-fuzz -j "$jobs"
  for t in build-fuzz/fuzz_*; do
    [ -x "$t" ] || continue
    name="$(basename "$t")"
    corpus="fuzz/corpus/${name#fuzz_}"
    work="$(mktemp -d)"
    mkdir -p "$corpus"
    ASAN_OPTIONS=detect_leaks=0 "$t" -max_total_time="${FUZZ_SECONDS:-60}" -timeout=10 \
      -rss_limit_mb=2048 "$work" "$corpus"
    rm -rf "$work"
  done
fi
echo "all tests passed"
