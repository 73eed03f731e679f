#!/usr/bin/env bash
# Builds the viewer if needed and starts it: scripts/run.sh [r [toolkit options]]
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ]; then
	cat >&2 <<'MSG'
lorenz draws in an X window, and this shell has no X display (DISPLAY is not set).
Start it from a terminal of a graphical desktop, or log in with 'ssh -X' so that the
window opens on your screen. Without any screen, xvfb-run (in the package xvfb:
sudo apt update && sudo apt install xvfb; a fresh system has no package lists
until apt update) can give it a virtual one, though nobody will see it:
    xvfb-run -s '-screen 0 1024x768x24' scripts/run.sh 28
MSG
	exit 1
fi
for lib in packages apt cm; do . "scripts/lib/$lib.sh"; done
apt_need $BUILD_PACKAGES
cm_configure release
cm_build release --target lorenz
exec build/release/lorenz "$@"
