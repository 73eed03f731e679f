#!/usr/bin/env bash
# Installs what the tests need when it is missing, builds, and runs every
# test that this machine alone can run: once in the release build, the
# Debian package's test included, once under AddressSanitizer and UBSan;
# then the benchmarks briefly. The wine and web tests are scripts/windows.sh's
# and scripts/web.sh's; the minimal-root test is run on its own:
# ctest --test-dir build -L fresh
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/common.sh
[ $# -eq 0 ] || usage "scripts/test.sh (it takes no arguments)"
need_packages $TEST_PACKAGES

export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export ASAN_OPTIONS=abort_on_error=0:halt_on_error=1
options=(-DLORENZ_TESTS=ON -DLORENZ_BENCH=ON -DLORENZ_WERROR=ON)

configure build -DCMAKE_BUILD_TYPE=Release "${options[@]}"
build build
run_tests build -LE 'wine|web|fresh|multiarch|release'

configure build-sanitize -DCMAKE_BUILD_TYPE=Debug -DLORENZ_SANITIZE=ON "${options[@]}"
build build-sanitize
run_tests build-sanitize -LE 'wine|web|fresh|root|multiarch|release'

# The benchmarks keep working: one brief run, figures not judged.
bash scripts/bench.sh --benchmark_min_time=0.01 >build/bench.log 2>&1 || { cat build/bench.log; exit 1; }
echo "benchmarks ran (build/bench.log)"
