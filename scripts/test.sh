#!/usr/bin/env bash
# Installs what the tests need when it is missing, builds, and runs every
# test that this machine alone can run, without changing what else is
# installed: once in the release build (preset test), once under
# AddressSanitizer and UBSan (preset sanitize); then the benchmarks briefly.
# Given a test's name or a pattern of names (a regular expression, as ctest
# -R takes it), only those tests, in both builds, and no benchmarks:
# scripts/test.sh [TEST]
# The wine and web tests are scripts/windows.sh's and scripts/web.sh's; the
# packages' and the README route's tests (ctest --preset packages, ctest
# --preset fresh) install into throwaway roots and need root.
set -euo pipefail
cd "$(dirname "$0")/.."
for lib in packages apt cm args; do . "scripts/lib/$lib.sh"; done
[ $# -eq 0 ] || { [ $# -eq 1 ] && [ -n "$1" ] && [ "${1#-}" = "$1" ]; } ||
	args_usage "scripts/test.sh [TEST], TEST a test's name or a pattern of names, as ctest -R takes it (tests/README.md)"
apt_need $TEST_PACKAGES

export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export ASAN_OPTIONS=abort_on_error=0:halt_on_error=1
for preset in test sanitize; do
	if [ $# -eq 0 ]; then
		cm_workflow $preset
	else
		cm_configure $preset
		cm_build $preset
		cm_test $preset -R "$1"
	fi
done
[ $# -eq 0 ] || exit 0

# The benchmarks keep working: one brief run, figures not judged.
bash scripts/bench.sh --benchmark_min_time=0.01 >build/logs/bench.log 2>&1 || { cat build/logs/bench.log; exit 1; }
echo "benchmarks ran (build/logs/bench.log)"
