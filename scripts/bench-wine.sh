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
for lib in packages apt cm args program xvfb window wine; do . "scripts/lib/$lib.sh"; done
frames=$(args_count 60 "$@") ||
	args_usage "scripts/bench-wine.sh [frames], a whole number from 1 to 99999 (60 unless told)"
apt_need $TOOLS_PACKAGES $WINE_PACKAGES
[ -f build/win64/lorenz.exe ] || bash scripts/windows.sh --no-tests >/dev/null
cm_configure tools
cm_build tools --target lorenz with_xvfb picture
xvfb_use
work=$(mktemp -d)
trap 'wine_stop; rm -rf "$work"' EXIT
wine_use

# Clock ticks of user and system time of the named processes, summed.
ticks() {
	local pid sum=0
	for pid in "$@"; do
		sum=$((sum + $(awk '{print $14 + $15}' "/proc/$pid/stat")))
	done
	echo "$sum"
}

# The viewer's processes by id: the one started and all it started, and
# the Wine server of the private prefix (which leaves its parent); nobody
# else's lorenz or wineserver.
own_processes() {
	local pid
	ps -e -o pid=,ppid= | awk -v top="$viewer_pid" '
		{ parent[$1] = $2 }
		END {
			mine[top] = 1
			do { grew = 0; for (p in parent) if (!(p in mine) && (parent[p] in mine)) { mine[p] = 1; grew = 1 } } while (grew)
			for (p in mine) print p
		}'
	for pid in $(pgrep -x wineserver); do
		tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" && echo "$pid"
	done
	return 0
}

# measure COMMAND...: milliseconds of CPU per frame.
measure() {
	local pids before after i key
	window_open "$work/out" "$work/shot.ppm" "$@" 28
	pids=$(own_processes)
	before=$(ticks $pids)
	for ((i = 0; i < frames; i++)); do
		key=Left
		[ $((i % 2)) -eq 0 ] || key=Right
		cp "$work/shot.ppm" "$work/before.ppm"
		xdotool key $key
		xvfb_wait_change "$win" "$work/before.ppm" "$work/shot.ppm" || { echo "no frame after press $((i + 1))" >&2; return 1; }
		xvfb_settle "$win" "$work/shot.ppm"
	done
	after=$(ticks $pids)
	window_close
	echo $(((after - before) * 1000 / $(getconf CLK_TCK) / frames))
}

linux=$(measure build/tools/lorenz)
wine=$(measure wine build/win64/lorenz.exe)
echo "CPU per frame over $frames frames: Linux $linux ms, Wine $wine ms, Wine/Linux $(awk -v a="$wine" -v b="$linux" 'BEGIN { printf "%.2f", a / b }')"
