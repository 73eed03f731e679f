#!/usr/bin/env bash
# Installs what the tests need when it is missing, builds, and runs every test:
# once in the release build and once under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
need_packages $TEST_PACKAGES
jobs=$(nproc)

export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export ASAN_OPTIONS=abort_on_error=0:halt_on_error=1

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DLORENZ_TESTS=ON -DLORENZ_BENCH=ON -DLORENZ_WERROR=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

# The Debian package, installed with apt, used, and purged.
bash tests/package_test.sh

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DLORENZ_SANITIZE=ON -DLORENZ_TESTS=ON -DLORENZ_BENCH=ON -DLORENZ_WERROR=ON
cmake --build build-sanitize -j"$jobs"
ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

# The benchmarks keep working: one brief run, figures not judged.
bash scripts/bench.sh --benchmark_min_time=0.01
