#!/usr/bin/env bash
# Builds the release benchmarks and runs them, under a virtual X server when
# there is no display: scripts/bench.sh [benchmark options]
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
need_packages $TEST_PACKAGES
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DLORENZ_TESTS=ON -DLORENZ_BENCH=ON >/dev/null
cmake --build build -j"$(nproc)" --target lorenz_bench >/dev/null
[ $# -gt 0 ] || set -- --benchmark_min_time=2
if [ -n "${DISPLAY:-}" ]; then
	exec build/bench/lorenz_bench "$@"
fi
exec xvfb-run -a -s '-screen 0 1280x1024x24' build/bench/lorenz_bench "$@"
