#!/usr/bin/env bash
# The icons under data/icons/: at each size Windows and the hicolor theme
# ask for, the butterfly on transparency, not on a black square: a good part
# of the pixels fully transparent (and black, so that scaling leaves no
# fringe), every visible one at its own colour's full strength; the web
# app's maskable icon opaque, with nothing but black outside its central
# 80 % circle: tests/icons_test.sh ICONS_DIR
set -euo pipefail
dir=$1
fail() { echo "icons: $*" >&2; exit 1; }
pam=$(mktemp)
trap 'rm -f "$pam"' EXIT

# Reads a PNG as RGBA into $pam and checks its size: decode PNG SIZE.
decode() {
	pngtopam -alphapam "$1" >"$pam"
	local shape
	shape=$(pamfile "$pam" | head -n 1)
	[ "$shape" = "$pam:	PAM, $2 by $2 by 4 maxval 255" ] || fail "$1 is not $2 x $2: $shape"
}
# Its pixels, one "r g b a" line each, in rows from the top.
pixels() { tail -c $(($1 * $1 * 4)) "$pam" | od -An -v -tu1 -w4; }

for size in 16 20 22 24 32 40 48 64 128 192 256 512; do
	icon=$dir/lorenz-$size.png
	decode "$icon" $size
	verdict=$(pixels $size | awk '
		$4 == 0 && $1 + $2 + $3 > 0 { bad = bad ? bad : "a transparent pixel is not black" }
		$4 == 0 { clear++ }
		$4 > 0 { m = $1; if ($2 > m) m = $2; if ($3 > m) m = $3
			if (m < 250 && !bad) bad = "a visible pixel is dimmed:" $0 }
		$4 >= 128 { strong++ }
		END { if (bad) print bad
			else if (clear * 5 < NR) print "only " clear + 0 " of " NR " pixels transparent"
			else if (!strong) print "no pixel at half strength or more" }')
	[ -z "$verdict" ] || fail "$icon: $verdict"
done

maskable=$dir/lorenz-maskable-512.png
decode "$maskable" 512
verdict=$(pixels 512 | awk '
	{ x = (NR - 1) % 512 + 0.5 - 256; y = int((NR - 1) / 512) + 0.5 - 256 }
	$4 != 255 { bad = "not opaque" }
	$1 + $2 + $3 > 0 { lit++; if (x * x + y * y > 204.8 * 204.8) bad = "colour outside the safe circle" }
	END { if (bad) print bad; else if (lit < 1000) print "hardly a butterfly: " lit + 0 " lit pixels" }')
[ -z "$verdict" ] || fail "$maskable: $verdict"
echo "icons at every size transparent around the butterfly; the maskable one within its safe zone"
