#!/usr/bin/env bash
# Remakes every picture under docs/, the menu icons included, from the real
# program in a virtual X server, with its clock (and so its orbit) fixed by a
# preloaded stand-in.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
. scripts/xvfb.sh
need_packages $TEST_PACKAGES netpbm
cmake -S . -B build -DLORENZ_TESTS=ON >/dev/null
cmake --build build -j"$(nproc)" --target lorenz fixtime >/dev/null
preload=$PWD/build/tests/libfixtime.so

start_xvfb

# shot FILE R SEED [KEYS...]: the window after the keys, as docs/FILE.png.
shot() {
	local file=$1 r=$2 seed=$3 win
	shift 3
	LD_PRELOAD=$preload FIXTIME_SECONDS=$seed build/lorenz "$r" >"$work/out" &
	local pid=$!
	for _ in $(seq 100); do
		grep -q "R key to redraw." "$work/out" && break
		sleep 0.1
	done
	win=$(xdotool search --sync --name "^$TITLE\$" | head -n 1)
	xdotool mousemove --window "$win" 5 5 windowfocus --sync "$win"
	[ $# -eq 0 ] || xdotool key --delay 0 "$@"
	settle "$win"
	pnmtopng "$work/shot.pnm" >"docs/$file.png"
	xdotool key Escape
	wait "$pid"
	echo "docs/$file.png: r = $r"
}

# The menu icons: a square around the butterfly of the start view, made
# brighter where it is small so that its thin lines still show.
icons() {
	local size gain
	mkdir -p docs/icons
	pngtopnm docs/window.png | pnmcut -left 150 -top 40 -width 490 -height 490 >"$work/square.pnm"
	for size in 48 128 256; do
		case $size in 48) gain=2.5 ;; 128) gain=1.5 ;; *) gain=1 ;; esac
		pamscale -width $size -height $size "$work/square.pnm" | pamfunc -multiplier=$gain |
			pnmtopng >"docs/icons/lorenz-$size.png"
		echo "docs/icons/lorenz-$size.png"
	done
}

repeat() { local i; for ((i = 0; i < $1; i++)); do printf '%s ' "$2"; done; }

mkdir -p docs
shot window 28 1765000000
icons
shot r19.99 19.99 1765000000
shot r24.74 24.74 1765000000
shot r28-edge 28 1765000000 $(repeat 10 Up) $(repeat 60 Left)
shot r99.96 99.96 1765000000
shot r150 150 1765000000
