#!/usr/bin/env bash
# The frame in the browser against the native window, in one run on this
# machine: the time from a key to the finished frame of the page in headless
# Chromium and Firefox, and the native frame (display then glFinish, the
# benchmark BM_Display) in a window on a private Xvfb; the pictures a second
# while r is dragged and while the orbit plays (Chromium on a phone too), and
# the time that Record takes to write 10 time units of Play, and the Numbers
# panel's worker: the spectrum at r = 28 and the whole orbit diagram against
# one orbit's generation in the same worker; then the time to the
# page's first picture against the first paint of a one-line text page, and
# against the floor (build/web/floor/: the same work in a module with no
# runtime), all from a gzip-compressing static server of their own, 11 times
# each: cold on a desktop in both browsers, cold on a throttled phone in
# Chromium, and warm (a second visit), in English and in German and Arabic
# asked for by the link, with the steps to the picture and the bytes before
# it; then Lighthouse's performance score on its phone, three runs each.
# The page's folder is LORENZ_PAGE_DIR, build/web/page unless told:
# scripts/bench-web.sh [presses]
set -euo pipefail
cd "$(dirname "$0")/.."
for lib in packages apt cm args xvfb web; do . "scripts/lib/$lib.sh"; done
presses=$(args_count 100 "$@") ||
	args_usage "scripts/bench-web.sh [presses], a whole number from 1 to 99999 (100 unless told)"
apt_need $TOOLS_PACKAGES $BENCH_PACKAGES $WEB_PACKAGES $BROWSER_PACKAGES
bash scripts/web.sh --no-tests >/dev/null
cm_build web --target floor_page
cm_configure bench
cm_build bench --target lorenz_bench with_xvfb
web_need_puppeteer
PICTURE_TOOLS=build/bench/tools
xvfb_use
page=$(realpath "${LORENZ_PAGE_DIR:-build/web/page}")

native=$(build/bench/bench/lorenz_bench --benchmark_filter='^BM_Display/' --benchmark_min_time=3 \
	--benchmark_format=csv 2>/dev/null | awk -F, '$1 == "\"BM_Display/real_time\"" { print $3 }')
echo "native frame (BM_Display, real time): $native ms"
for b in chromium firefox; do
	{
		read -r name median mean n drag play
		echo "$name: key to frame, median $median ms, mean $mean ms over $n frames;" \
			"median/native $(awk -v a="$median" -v b="$native" 'BEGIN { printf "%.2f", a / b }')"
		echo "$name: pictures a second while r is dragged $drag, while the orbit plays $play;" \
			"a dragged r's picture against a key's frame $(awk -v d="$drag" -v m="$median" 'BEGIN { printf "%.2f", 1000 / d / m }')"
		while read -r what a b c d e; do
			case $what in
			record) echo "$name: 10 time units of Play recorded as a video in $a ms; against Play's 10 s" \
				"$(awk -v r="$a" 'BEGIN { printf "%.2f", r / 10000 }')" ;;
			numbers) echo "$name: the numbers' worker: one orbit $a ms, the spectrum (r = 28, T = 10000) $b ms," \
				"the orbit diagram ($d columns) $c ms; spectrum/orbit" \
				"$(awk -v s="$b" -v o="$a" 'BEGIN { printf "%.0f", s / o }'), diagram/orbit" \
				"$(awk -v g="$c" -v o="$a" 'BEGIN { printf "%.0f", g / o }');" \
				"the panel's first diagram, from asking to its last column drawn, $e ms" ;;
			phone) echo "$name on a phone (4 x slower): pictures a second while r is dragged $a, while the orbit plays $b" ;;
			esac
		done
	} < <(node tests/web/bench.mjs $b "$page" "$presses")
done
FIRST_LOADS=11  # loads of each page in each way, for the medians
for b in chromium firefox; do
	LORENZ_FLOOR_DIR=build/web/floor node tests/web/first_picture.mjs $b "$page" $FIRST_LOADS
done
LIGHTHOUSE_RUNS=3
node tests/web/lighthouse.mjs "$page" $LIGHTHOUSE_RUNS '?r=28' '?r=28&lang=de' '?r=28&lang=ar'
