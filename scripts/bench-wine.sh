#!/usr/bin/env bash
# CPU time per frame of the Windows build under Wine against the Linux build,
# both on one private Xvfb in one run: scripts/bench-wine.sh [frames]
# Each arrow press is sent once the window shows the previous frame, so every
# press is one whole frame; the presses go Left and Right in turn, so that
# each one turns the view however many there are. The CPU time of the
# program's processes (Wine's server included) is read from /proc before and
# after.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/common.sh
frames=$(count_argument 60 "$@") ||
	usage "scripts/bench-wine.sh [frames], a whole number from 1 to 99999 (60 unless told)"
need_packages $TEST_PACKAGES $WINE_PACKAGES
[ -f build-win64/lorenz.exe ] || bash scripts/windows.sh --no-tests >/dev/null
configure build
build build --target lorenz
trap 'stop_wine; stop_xvfb' EXIT
start_xvfb
use_wine

# Clock ticks of user and system time of the named processes, summed.
ticks() {
	local pid sum=0
	for pid in "$@"; do
		sum=$((sum + $(awk '{print $14 + $15}' "/proc/$pid/stat")))
	done
	echo "$sum"
}

shot_sum() { xwd -silent -id "$1" | md5sum; }

# measure COMMAND...: milliseconds of CPU per frame.
measure() {
	local pids before after prev i key
	open_viewer "$work/out" "$@" 28
	pids=$(pgrep -f 'lorenz(\.exe)? 28|wineserver')
	before=$(ticks $pids)
	prev=$(shot_sum "$win")
	for ((i = 0; i < frames; i++)); do
		key=Left
		[ $((i % 2)) -eq 0 ] || key=Right
		xdotool key $key
		while [ "$(shot_sum "$win")" = "$prev" ]; do :; done
		settle "$win"
		prev=$(shot_sum "$win")
	done
	after=$(ticks $pids)
	close_viewer
	echo $(((after - before) * 1000 / $(getconf CLK_TCK) / frames))
}

linux=$(measure build/lorenz)
wine=$(measure wine build-win64/lorenz.exe)
echo "CPU per frame over $frames frames: Linux $linux ms, Wine $wine ms, Wine/Linux $(awk -v a="$wine" -v b="$linux" 'BEGIN { printf "%.2f", a / b }')"
