#!/usr/bin/env bash
# Builds the release benchmarks and runs them, on a private virtual X server
# when there is no display: scripts/bench.sh [Google Benchmark options]
set -euo pipefail
cd "$(dirname "$0")/.."
for lib in packages apt cm args; do . "scripts/lib/$lib.sh"; done
for a in "$@"; do
	case $a in
	--benchmark_*) ;;
	*) args_usage "scripts/bench.sh [--benchmark_... options of Google Benchmark], for instance --benchmark_min_time=3" ;;
	esac
done
apt_need $TOOLS_PACKAGES $BENCH_PACKAGES
cm_configure bench
cm_build bench --target lorenz_bench with_xvfb
[ $# -gt 0 ] || set -- --benchmark_min_time=2
if [ -z "${DISPLAY:-}" ]; then
	exec build/bench/tools/with_xvfb build/bench/bench/lorenz_bench "$@"
fi
exec build/bench/bench/lorenz_bench "$@"
