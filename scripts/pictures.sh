#!/usr/bin/env bash
# Remakes every picture under docs/ from the real program, in a virtual X
# server, with its clock (and so its orbit) fixed by a preloaded stand-in.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
need_packages $TEST_PACKAGES netpbm
cmake -S . -B build -DLORENZ_TESTS=ON >/dev/null
cmake --build build -j"$(nproc)" --target lorenz fixtime >/dev/null
preload=$PWD/build/tests/libfixtime.so
title="Lorenz attrractor - projected view"
work=$(mktemp -d)
xpid=
cleanup() { [ -z "$xpid" ] || kill "$xpid" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

mkfifo "$work/fd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/fd" 2>/dev/null &
xpid=$!
read -r num <"$work/fd"
export DISPLAY=":$num"

# Waits until two captures a moment apart agree and are not all black.
settle() {
	local win=$1 prev= cur
	for _ in $(seq 100); do
		sleep 0.3
		xwd -silent -id "$win" | xwdtopnm 2>/dev/null >"$work/shot.pnm"
		cur=$(md5sum <"$work/shot.pnm")
		if [ "$cur" = "$prev" ] && [ "$(ppmhist -noheader "$work/shot.pnm" | wc -l)" -gt 1 ]; then
			return 0
		fi
		prev=$cur
	done
	echo "the window did not settle" >&2
	return 1
}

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
	win=$(xdotool search --sync --name "^$title\$" | head -n 1)
	xdotool mousemove --window "$win" 5 5 windowfocus --sync "$win"
	[ $# -eq 0 ] || xdotool key --delay 0 "$@"
	settle "$win"
	pnmtopng "$work/shot.pnm" >"docs/$file.png"
	xdotool key Escape
	wait "$pid"
	echo "docs/$file.png: r = $r"
}

repeat() { local i; for ((i = 0; i < $1; i++)); do printf '%s ' "$2"; done; }

mkdir -p docs
shot window 28 1765000000
shot r19.99 19.99 1765000000
shot r24.74 24.74 1765000000
shot r28-edge 28 1765000000 $(repeat 10 Up) $(repeat 60 Left)
shot r99.96 99.96 1765000000
shot r150 150 1765000000
