#!/usr/bin/env bash
# Builds the Debian package for an architecture, installs it with apt as a
# user would (another architecture's through multiarch, in place of this
# machine's), uses what it installed, purges it and finds nothing of it
# left. Needs root or sudo: tests/package_test.sh [ARCH]
# Another architecture's program runs under qemu-user: it refuses r = 10,
# and where its Mesa runs under the emulator (WINDOW=yes), its first frame
# and its frames after keys, with the clock fixed, must equal this
# machine's build's, both drawn by Mesa's softpipe, every colour exact or
# within LEVELS.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/common.sh
native=$(dpkg --print-architecture)
arch=${1:-$native}
window=${WINDOW:-yes}
levels=${LEVELS:-0}  # how far a colour may be from this machine's
fail() { echo "package test ($arch): $*" >&2; exit 1; }
need_packages xvfb xauth xdotool x11-apps netpbm man-db desktop-file-utils

if installed "lorenz:$arch" || installed lorenz; then
	fail "a lorenz package is installed already; purge it first"
fi
deb=$(bash scripts/package.sh "$arch" | tail -n 1)
run=()  # how this machine runs the installed program
if [ "$arch" != "$native" ]; then
	toolchain=$(toolchain_for "$arch")
	triplet=$(toolchain_setting "$toolchain" LORENZ_TRIPLET)
	run=("$(toolchain_setting "$toolchain" LORENZ_QEMU)")
	need_packages qemu-user "libgl1-mesa-dri:$arch" "libglx-mesa0:$arch"
fi
# A failed test leaves no package behind either.
cleanup() {
	stop_xvfb
	! installed "lorenz:$arch" || apt_get purge -y -qq "lorenz:$arch" >/dev/null
}
trap cleanup EXIT
start_xvfb
apt_get install -y -qq "$PWD/$deb" >/dev/null
dpkg-query -L "lorenz:$arch" >"$work/files"

status=0
out=$(env -u DISPLAY "${run[@]}" /usr/bin/lorenz 10) || status=$?
[ $status -eq 1 ] || fail "r = 10 gave status $status"
[ "$out" = "r must be 20<r<150" ] || fail "the installed program says: $out"
[ "$(man -w lorenz)" = /usr/share/man/man1/lorenz.1.gz ] || fail "man -w lorenz: $(man -w lorenz)"
bash tests/desktop_check.sh /usr || fail "the menu entry or its icons"

if [ "$arch" = "$native" ]; then
	open_viewer "$work/out" lorenz 28 || fail "lorenz 28 showed no first frame"
	close_viewer || fail "lorenz 28 ended with status $?"
	grep -qx 'r =  28.000' "$work/out" || fail "no echo of r"
elif [ "$window" = yes ]; then
	# This machine's frames first, then the same from the installed program.
	configure build -DLORENZ_TESTS=ON
	build build --target lorenz fixtime
	"$triplet-gcc" -shared -fPIC -O2 -o "$work/libfixtime.so" tests/support/fixtime.c
	SEED=1765000000 KEYS=("Left Left Down" "R")
	export GALLIUM_DRIVER=softpipe
	open_viewer "$work/out" env LD_PRELOAD="$PWD/build/tests/libfixtime.so" FIXTIME_SECONDS=$SEED build/lorenz 28
	cp "$work/shot.pnm" "$work/want0.pnm"
	for i in "${!KEYS[@]}"; do
		xdotool key --delay 50 ${KEYS[$i]}
		wait_for_shot "$win" "$work/want$i.pnm" || fail "this machine's frame did not change"
		settle "$win"
		cp "$work/shot.pnm" "$work/want$((i + 1)).pnm"
	done
	close_viewer
	open_viewer "$work/out" "${run[@]}" -E LD_PRELOAD="$work/libfixtime.so" -E FIXTIME_SECONDS=$SEED \
		/usr/bin/lorenz 28 || fail "lorenz 28 showed no first frame"
	shows "$win" "$work/want0.pnm" "$levels" || fail "the first frame differs from $native's"
	for i in "${!KEYS[@]}"; do
		xdotool key --delay 50 ${KEYS[$i]}
		shows "$win" "$work/want$((i + 1)).pnm" "$levels" || fail "the frame after ${KEYS[$i]} differs from $native's"
	done
	close_viewer || fail "Esc gave status $?"
	grep -qx 'r =  28.000' "$work/out" || fail "no echo of r"
fi

apt_get purge -y -qq "lorenz:$arch" >/dev/null
left=0
while read -r f; do
	[ -e "$f" ] || continue
	# A folder may stay where another package owns it too.
	if [ -d "$f" ] && { dpkg-query -S "$f" >/dev/null 2>&1 || [ -n "$(ls -A "$f")" ]; }; then
		continue
	fi
	echo "left behind: $f" >&2
	left=1
done <"$work/files"
[ $left -eq 0 ] || fail "files remain after purge"
echo "package installed, used and purged: $deb"
