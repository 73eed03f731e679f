# The orbit diagram as a picture, from lorenz-numbers' CSV: dark where the
# maxima of z crowd, with its ranges of r and z written under it.
# Sourced: diagram_picture NUMBERS OUT.png, NUMBERS the command; netpbm.

DIAGRAM_WIDTH=800   # pixels, one column of the diagram each
DIAGRAM_HEIGHT=480
DIAGRAM_FROM=19.99  # lorenz's whole range of r
DIAGRAM_TO=150.01

diagram_picture() {
	local numbers=$1 out=$2 work
	work=$(mktemp -d)
	"$numbers" --diagram $DIAGRAM_FROM $DIAGRAM_TO $DIAGRAM_WIDTH >"$work/diagram.csv"
	# Column by r's place in the range, row by z's place between the lowest
	# and highest maximum, each pixel darker with each maximum in it.
	awk -F, -v w=$DIAGRAM_WIDTH -v h=$DIAGRAM_HEIGHT -v from=$DIAGRAM_FROM -v to=$DIAGRAM_TO '
		NR == 1 { next }
		{ r[NR] = $1; z[NR] = $2; if (NR == 2 || $2 < lo) lo = $2; if (NR == 2 || $2 > hi) hi = $2 }
		END {
			for (i = 2; i <= NR; i++) {
				x = int((r[i] - from) / (to - from) * (w - 1) + 0.5)
				y = h - 1 - int((z[i] - lo) / (hi - lo) * (h - 1) + 0.5)
				n[y * w + x]++
			}
			printf "P2\n%d %d\n255\n", w, h
			for (y = 0; y < h; y++) {
				line = ""
				for (x = 0; x < w; x++) {
					c = n[y * w + x]; v = c == 0 ? 255 : (c >= 4 ? 0 : 160 - 40 * c)
					line = line (x ? " " : "") v
				}
				print line
			}
			printf "%.1f %.1f\n", lo, hi > "/dev/stderr"
		}' "$work/diagram.csv" >"$work/dots.pgm" 2>"$work/range"
	read -r lo hi <"$work/range"
	pbmtext "maxima of z, $lo (bottom) to $hi (top), against r, $DIAGRAM_FROM (left) to $DIAGRAM_TO (right)" |
		pnmpad -white -top 6 -bottom 6 >"$work/words.pbm"
	pnmcat -white -tb "$work/dots.pgm" "$work/words.pbm" | pnmtopng -compression 9 >"$out"
	rm -rf "$work"
}
