#!/usr/bin/env bash
# CPU time per frame of the Windows build under Wine against the Linux build,
# both on one private Xvfb in one run: scripts/bench-wine.sh [frames]
# Each Left press is sent once the window shows the previous frame, so every
# press is one whole frame; the CPU time of the program's processes (Wine's
# server included) is read from /proc before and after.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
. scripts/xvfb.sh
need_packages $TEST_PACKAGES
frames=${1:-60}
[ -f build-win64/lorenz.exe ] || bash scripts/windows.sh --no-tests >/dev/null
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)" --target lorenz >/dev/null
. scripts/wine.sh
trap 'wineserver -k 2>/dev/null || true; stop_xvfb' EXIT
start_xvfb
prepare_wine

# Clock ticks of user and system time of the named processes, summed.
ticks() {
	local pid sum=0
	for pid in "$@"; do
		sum=$((sum + $(awk '{print $14 + $15}' "/proc/$pid/stat")))
	done
	echo "$sum"
}

shot_sum() { xwd -silent -id "$1" | md5sum; }

# measure NAME COMMAND...: milliseconds of CPU per frame.
measure() {
	local name=$1 win pids before after prev i
	shift
	"$@" 28 >/dev/null 2>&1 &
	win=$(timeout 60 xdotool search --sync --name "^$TITLE\$" | head -n 1)
	settle "$win"
	xdotool mousemove --window "$win" 5 5
	pids=$(pgrep -f 'lorenz(\.exe)? 28|wineserver')
	before=$(ticks $pids)
	prev=$(shot_sum "$win")
	for ((i = 0; i < frames; i++)); do
		xdotool key Left
		while [ "$(shot_sum "$win")" = "$prev" ]; do :; done
		settle "$win"
		prev=$(shot_sum "$win")
	done
	after=$(ticks $pids)
	xdotool key Escape
	wait
	echo "$name $(((after - before) * 1000 / $(getconf CLK_TCK) / frames))"
}

linux=$(measure linux build/lorenz | awk '{print $2}')
wine=$(measure wine wine build-win64/lorenz.exe | awk '{print $2}')
echo "CPU per frame over $frames frames: Linux $linux ms, Wine $wine ms, Wine/Linux $(awk -v a="$wine" -v b="$linux" 'BEGIN { printf "%.2f", a / b }')"
