#!/usr/bin/env bash
# Remakes the README's pictures under docs/ (the orbit diagram from
# lorenz-numbers' CSV among them) and the menu icons under
# data/icons/ from the real program in a virtual X server, with its clock
# (and so its orbit) fixed by a preloaded stand-in, and the picture of the
# page in headless Chromium: scripts/pictures.sh
set -euo pipefail
cd "$(dirname "$0")/.."
for lib in packages apt cm args program xvfb window web diagram; do . "scripts/lib/$lib.sh"; done
[ $# -eq 0 ] || args_usage "scripts/pictures.sh (it takes no arguments)"
apt_need $TOOLS_PACKAGES netpbm $BROWSER_PACKAGES
cm_configure tools
cm_build tools --target lorenz lorenz-numbers fixtime picture with_xvfb
xvfb_use
preload=$PWD/build/tools/tools/libfixtime.so
SEED=1765000000  # the clock every picture is made at
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shot FILE R [KEYS...]: the window after the keys, as docs/FILE.png.
shot() {
	local file=$1 r=$2
	shift 2
	window_open "$work/out" "$work/shot.ppm" env LD_PRELOAD="$preload" FIXTIME_SECONDS=$SEED build/tools/lorenz "$r"
	if [ $# -gt 0 ]; then
		xdotool key --delay 0 "$@"
		xvfb_settle "$win" "$work/shot.ppm"
	fi
	pnmtopng "$work/shot.ppm" >"docs/$file.png"
	window_close
	echo "docs/$file.png: r = $r"
}

# The icons: a square around the butterfly of the start view, made brighter
# where it is small so that its thin lines still show, at Windows' sizes and
# the hicolor theme's. The black of the window becomes transparent: each
# pixel's alpha is its brightest channel and its colour is divided by that,
# so the icon over black is the window again and over a light taskbar the
# lines keep their own colour.
ICON_SIZES="16 20 22 24 32 40 48 64 128 192 256 512"
MASKABLE=512  # the web app's maskable icon, opaque
SAFE=288      # the square's side there: its corners lie within the central 80 % circle

gain_for() {
	case $1 in 16) echo 3.5 ;; 20 | 22 | 24) echo 3.2 ;; 32) echo 3 ;; 40) echo 2.7 ;; 48) echo 2.5 ;;
		64) echo 2.2 ;; 128) echo 1.5 ;; 192) echo 1.2 ;; *) echo 1 ;; esac
}

# transparent_png SIZE: the square at that size, black made transparent, as PNG.
transparent_png() {
	local i
	pamscale -width "$1" -height "$1" "$work/square.pnm" | pamfunc -multiplier="$(gain_for "$1")" >"$work/rgb.pam"
	for i in 0 1 2; do pamchannel -infile "$work/rgb.pam" $i >"$work/channel$i.pam"; done
	pamarith -maximum "$work"/channel[012].pam | pamtopnm -assume >"$work/alpha.pgm"
	# Transparent pixels stay black (no divisor below 1), or scaling would fringe them.
	pgmmake -maxval 255 0.004 "$1" "$1" | pamarith -maximum "$work/alpha.pgm" - >"$work/divisor.pam"
	pamarith -divide "$work/rgb.pam" "$work/divisor.pam" | pamtopnm -assume | pnmtopng -alpha="$work/alpha.pgm"
}

icons() {
	local size pad=$(((MASKABLE - SAFE) / 2))
	pngtopnm docs/window.png | pnmcut -left 150 -top 40 -width 490 -height 490 >"$work/square.pnm"
	for size in $ICON_SIZES; do
		transparent_png $size >"data/icons/lorenz-$size.png"
		echo "data/icons/lorenz-$size.png"
	done
	pamscale -width $SAFE -height $SAFE "$work/square.pnm" |
		pnmpad -black -left $pad -right $pad -top $pad -bottom $pad | pnmtopng >"data/icons/lorenz-maskable-$MASKABLE.png"
	echo "data/icons/lorenz-maskable-$MASKABLE.png"
}

repeat() { local i; for ((i = 0; i < $1; i++)); do printf '%s ' "$2"; done; }

mkdir -p docs data/icons
shot window 28
icons
# Each preset of the lesson; 28, the start view's picture above, edge-on.
while IFS=$'\t' read -r -u 3 r _; do
	case $r in
	'#'* | '') ;;
	28) shot r28-edge 28 $(repeat 10 Up) $(repeat 60 Left) ;;
	*) shot "r$r" "$r" ;;
	esac
done 3<data/presets.txt

diagram_picture build/tools/lorenz-numbers docs/diagram.png
echo "docs/diagram.png: the orbit diagram, r = $DIAGRAM_FROM to $DIAGRAM_TO"

bash scripts/web.sh --no-tests >/dev/null
web_need_puppeteer
node tests/web/picture.mjs "$PWD/build/web/page" docs/web.png docs/web-phone.png docs/web-app.png docs/web-compare.png docs/web-starts.png
echo "docs/web.png, docs/web-phone.png, docs/web-app.png, docs/web-compare.png, docs/web-starts.png: the page at r = 28 on a desktop, on a phone, installed on a phone held sideways; Compare at r = 28 and 99.96; Two starts at r = 28, played to t = 10"
node tests/web/rooms.mjs "$PWD/build/web/page" docs
echo "docs/room-projector.png, docs/room-chromebook.png, docs/room-phone-upright.png, docs/room-phone-sideways.png, docs/room-zoom-400.png: the page at r = 28 in each room, a task's tab tapped"
