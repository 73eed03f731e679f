#!/usr/bin/env bash
# Remakes the README's pictures under docs/ and the menu icons under
# data/icons/ from the real program in a virtual X server, with its clock
# (and so its orbit) fixed by a preloaded stand-in, and the picture of the
# page in headless Chromium: scripts/pictures.sh
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/common.sh
[ $# -eq 0 ] || usage "scripts/pictures.sh (it takes no arguments)"
need_packages $TEST_PACKAGES $BROWSER_PACKAGES
configure test
build test --target lorenz fixtime picture with_xvfb
on_private_xvfb "$0" "$@"
preload=$PWD/build/test/tests/libfixtime.so
SEED=1765000000  # the clock every picture is made at
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shot FILE R [KEYS...]: the window after the keys, as docs/FILE.png.
shot() {
	local file=$1 r=$2
	shift 2
	open_viewer "$work/out" "$work/shot.ppm" env LD_PRELOAD="$preload" FIXTIME_SECONDS=$SEED build/test/lorenz "$r"
	if [ $# -gt 0 ]; then
		xdotool key --delay 0 "$@"
		settle "$win" "$work/shot.ppm"
	fi
	pnmtopng "$work/shot.ppm" >"docs/$file.png"
	close_viewer
	echo "docs/$file.png: r = $r"
}

# The menu icons: a square around the butterfly of the start view, made
# brighter where it is small so that its thin lines still show.
icons() {
	local size gain
	pngtopnm docs/window.png | pnmcut -left 150 -top 40 -width 490 -height 490 >"$work/square.pnm"
	for size in 16 32 48 128 256; do
		case $size in 16) gain=3.5 ;; 32) gain=3 ;; 48) gain=2.5 ;; 128) gain=1.5 ;; *) gain=1 ;; esac
		pamscale -width $size -height $size "$work/square.pnm" | pamfunc -multiplier=$gain |
			pnmtopng >"data/icons/lorenz-$size.png"
		echo "data/icons/lorenz-$size.png"
	done
}

repeat() { local i; for ((i = 0; i < $1; i++)); do printf '%s ' "$2"; done; }

mkdir -p docs data/icons
shot window 28
icons
shot r19.99 19.99
shot r24.74 24.74
shot r28-edge 28 $(repeat 10 Up) $(repeat 60 Left)
shot r99.96 99.96
shot r150 150

bash scripts/web.sh --no-tests >/dev/null
need_puppeteer
node tests/web/picture.mjs "$PWD/build/web/page" docs/web.png docs/web-phone.png docs/web-app.png
echo "docs/web.png, docs/web-phone.png, docs/web-app.png: the page at r = 28 on a desktop, on a phone, installed on a phone held sideways"
