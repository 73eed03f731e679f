#!/usr/bin/env bash
# Builds the viewer if needed and starts it: scripts/run.sh [r [toolkit options]]
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ]; then
	cat >&2 <<'MSG'
lorenz draws in an X window, and this shell has no X display (DISPLAY is not set).
Start it from a terminal of a graphical desktop, or log in with 'ssh -X' so that the
window opens on your screen. Without any screen, xvfb-run can give it a virtual one:
    xvfb-run -s '-screen 0 1024x768x24' scripts/run.sh 28
MSG
	exit 1
fi
. scripts/deps.sh
need_packages $BUILD_PACKAGES
cmake -S . -B build -DLORENZ_TESTS=OFF -DLORENZ_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)" --target lorenz >/dev/null
exec build/lorenz "$@"
