#!/usr/bin/env bash
# The Debian package as a user meets it, in a throwaway minimal Debian root
# (this machine's packages stay as they are): installed with apt, another
# architecture's through multiarch there; used; purged, with nothing of it
# left. Needs root, and an X server of its own (ctest runs it under
# with_xvfb): tests/package_test.sh DEB LORENZ FIXTIME TOOLS [LEVELS]
# DEB is the package; LORENZ and FIXTIME are this machine's build of the
# program and of the preloaded clock, TOOLS the folder of the test build's
# picture tool. The frames of LORENZ are those that another architecture's
# program must show. That program runs under qemu-user on the root's
# libraries: it refuses r = 10, and its first frame and its frames after
# keys, with the clock fixed, must equal this machine's build's, both drawn
# by Mesa's softpipe, every colour exact or within LEVELS.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
cd "$src"
. scripts/lib/common.sh
. tests/support/minimal_root.sh
native=$(dpkg --print-architecture)

# The checks, run while the root stands:
# inside DEB LORENZ FIXTIME LEVELS DISPLAY TOOLS ROOT
inside() {
	local deb=$1 lorenz=$2 fixtime=$3 levels=$4 root=$7 arch run=() pkg status out
	export DISPLAY=$5 PICTURE_TOOLS=$6
	arch=$(dpkg-deb -f "$deb" Architecture)
	pkg=lorenz:$arch
	fail() { echo "package test ($arch): $*" >&2; exit 1; }
	work=$(mktemp -d)
	trap 'rm -rf "$work"' EXIT
	cp "$deb" "$root/tmp/"
	in_root "$root" apt-get install -y -qq "/tmp/$(basename "$deb")" >"$work/apt.log" 2>&1 ||
		{ cat "$work/apt.log" >&2; fail "apt could not install it"; }
	in_root "$root" dpkg-query -L "$pkg" >"$work/files"
	if [ "$arch" = "$native" ]; then
		run=(in_root "$root" /usr/bin/lorenz)
	else
		run=(env GALLIUM_DRIVER=softpipe "$(arch_setting "$arch" qemu)" -L "$root"
			-E LD_PRELOAD="$work/libfixtime.so" -E FIXTIME_SECONDS=$SEED "$root/usr/bin/lorenz")
	fi

	status=0
	out=$(unset DISPLAY && "${run[@]}" 10) || status=$?
	[ $status -eq 1 ] || fail "r = 10 gave status $status"
	[ "$out" = "r must be 20<r<150" ] || fail "the installed program says: $out"
	[ "$(in_root "$root" man -w lorenz)" = /usr/share/man/man1/lorenz.1.gz ] || fail "man -w lorenz"
	bash tests/desktop_check.sh "$root/usr" || fail "the menu entry or its icons"

	if [ "$arch" = "$native" ]; then
		open_viewer "$work/out" "$work/shot.ppm" "${run[@]}" 28 || fail "lorenz 28 showed no first frame"
		close_viewer || fail "lorenz 28 ended with status $?"
	else
		# This machine's frames first, then the same from the installed program.
		"$(arch_setting "$arch" triplet)-gcc" -shared -fPIC -O2 -o "$work/libfixtime.so" tests/support/fixtime.c
		export GALLIUM_DRIVER=softpipe
		open_viewer "$work/out" "$work/want0.ppm" env LD_PRELOAD="$fixtime" FIXTIME_SECONDS=$SEED "$lorenz" 28
		for i in "${!KEYS[@]}"; do
			xdotool key --delay 50 ${KEYS[$i]}
			wait_for_shot "$win" "$work/want$i.ppm" "$work/shot.ppm" || fail "this machine's frame did not change"
			settle "$win" "$work/want$((i + 1)).ppm"
		done
		close_viewer
		open_viewer "$work/out" "$work/shot.ppm" "${run[@]}" 28 || fail "lorenz 28 showed no first frame"
		shows "$win" "$work/want0.ppm" "$levels" || fail "the first frame differs from $native's"
		for i in "${!KEYS[@]}"; do
			xdotool key --delay 50 ${KEYS[$i]}
			shows "$win" "$work/want$((i + 1)).ppm" "$levels" || fail "the frame after ${KEYS[$i]} differs from $native's"
		done
		close_viewer || fail "Esc gave status $?"
	fi
	grep -qx 'r =  28.000' "$work/out" || fail "no echo of r"

	in_root "$root" apt-get purge -y -qq "$pkg" >/dev/null
	left=0
	while read -r f; do
		[ -e "$root$f" ] || continue
		# A folder may stay where another package owns it too.
		if [ -d "$root$f" ] && { in_root "$root" dpkg-query -S "$f" >/dev/null 2>&1 || [ -n "$(ls -A "$root$f")" ]; }; then
			continue
		fi
		echo "left behind: $f" >&2
		left=1
	done <"$work/files"
	[ $left -eq 0 ] || fail "files remain after purge"
	echo "package installed, used and purged in a minimal root: $(basename "$deb")"
}

SEED=1765000000 KEYS=("Left Left Down" "R")
if [ "${1:-}" = --inside ]; then
	shift
	inside "$@"
	exit
fi
[ $# -ge 4 ] && [ $# -le 5 ] || { echo "usage: tests/package_test.sh DEB LORENZ FIXTIME TOOLS [LEVELS]" >&2; exit 2; }
[ -n "${DISPLAY:-}" ] || { echo "tests/package_test.sh needs an X server of its own (with_xvfb)" >&2; exit 2; }
deb=$(realpath "$1")
arch=$(dpkg-deb -f "$deb" Architecture)
need_packages xdotool x11-apps desktop-file-utils appstream file
[ "$arch" = "$native" ] || need_packages qemu-user "g++-$(arch_setting "$arch" triplet)"
minimal_root "bash '$0' --inside '$deb' '$(realpath "$2")' '$(realpath "$3")' '${5:-0}' '$DISPLAY' '$(realpath "$4")'" \
	--architectures="$native,$arch" --include=man-db
