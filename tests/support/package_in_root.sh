#!/usr/bin/env bash
# The Debian package's checks in a minimal root that stands for them, run by
# tests/package_test.sh as the root's hook: package_in_root.sh ROOT, the
# rest named in the environment: LORENZ_DEB the package, LORENZ_NATIVE and
# LORENZ_FIXTIME this machine's build of the program and of the preloaded
# clock (lorenz-numbers beside the program), LORENZ_LEVELS how many levels a colour may differ, DISPLAY the X
# server, PICTURE_TOOLS the folder of the picture tool.
set -euo pipefail
cd "$(dirname "$0")/../.."
for lib in arch program xvfb window; do . "scripts/lib/$lib.sh"; done
. tests/support/minimal_root.sh
native=$(dpkg --print-architecture)
SEED=1765000000 KEYS=("Left Left Down" "R")

in_the_root() {
	local root=$1 deb=$LORENZ_DEB lorenz=$LORENZ_NATIVE fixtime=$LORENZ_FIXTIME levels=$LORENZ_LEVELS
	local arch run=() numbers=() pkg status out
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
		numbers=(in_root "$root" /usr/bin/lorenz-numbers)
	else
		numbers=("$(arch_setting "$arch" qemu)" -L "$root" "$root/usr/bin/lorenz-numbers")
		run=(env GALLIUM_DRIVER=softpipe "$(arch_setting "$arch" qemu)" -L "$root"
			-E LD_PRELOAD="$work/libfixtime.so" -E FIXTIME_SECONDS=$SEED "$root/usr/bin/lorenz")
	fi

	status=0
	out=$(unset DISPLAY && "${run[@]}" 10) || status=$?
	[ $status -eq 1 ] || fail "r = 10 gave status $status"
	[ "$out" = "r must be 20<r<150" ] || fail "the installed program says: $out"
	[ "$(in_root "$root" man -w lorenz)" = /usr/share/man/man1/lorenz.1.gz ] || fail "man -w lorenz"
	bash tests/desktop_check.sh "$root/usr" || fail "the menu entry or its icons"
	# lorenz-numbers: this machine's build's numbers, digit for digit, and its refusal.
	[ "$(in_root "$root" man -w lorenz-numbers)" = /usr/share/man/man1/lorenz-numbers.1.gz ] || fail "man -w lorenz-numbers"
	out=$("${numbers[@]}" --json --time 100 28) || fail "lorenz-numbers 28 failed"
	[ "$out" = "$("$(dirname "$lorenz")/lorenz-numbers" --json --time 100 28)" ] || fail "lorenz-numbers 28 says: $out"
	status=0
	"${numbers[@]}" 10 2>/dev/null || status=$?
	[ $status -eq 2 ] || fail "lorenz-numbers 10 gave status $status"

	if [ "$arch" = "$native" ]; then
		window_open "$work/out" "$work/shot.ppm" "${run[@]}" 28 || fail "lorenz 28 showed no first frame"
		window_close || fail "lorenz 28 ended with status $?"
	else
		# This machine's frames first, then the same from the installed program.
		"$(arch_setting "$arch" triplet)-gcc" -shared -fPIC -O2 -o "$work/libfixtime.so" tools/fixtime.c
		export GALLIUM_DRIVER=softpipe
		window_open "$work/out" "$work/want0.ppm" env LD_PRELOAD="$fixtime" FIXTIME_SECONDS=$SEED "$lorenz" 28
		for i in "${!KEYS[@]}"; do
			xdotool key --delay 50 ${KEYS[$i]}
			xvfb_wait_change "$win" "$work/want$i.ppm" "$work/shot.ppm" || fail "this machine's frame did not change"
			xvfb_settle "$win" "$work/want$((i + 1)).ppm"
		done
		window_close
		window_open "$work/out" "$work/shot.ppm" "${run[@]}" 28 || fail "lorenz 28 showed no first frame"
		xvfb_shows "$win" "$work/want0.ppm" "$levels" || fail "the first frame differs from $native's"
		for i in "${!KEYS[@]}"; do
			xdotool key --delay 50 ${KEYS[$i]}
			xvfb_shows "$win" "$work/want$((i + 1)).ppm" "$levels" || fail "the frame after ${KEYS[$i]} differs from $native's"
		done
		window_close || fail "Esc gave status $?"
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

in_the_root "$1"
