# The window's pictures for the commands and the shell tests, through the
# tools of tools/, which build without the tests (preset tools):
# with_xvfb, the one way to start a private Xvfb, and picture, the one
# capture and comparator, which the C++ and node tests use too. Sourced, not
# run: it only defines.
PICTURE_TOOLS=${PICTURE_TOOLS:-build/tools/tools}  # where with_xvfb and picture are

# xvfb_use: a private Xvfb, DISPLAY set, for the rest of the calling
# script. with_xvfb holds it while its command reads the script's end of a
# pipe, so it ends when the script does, however the script ends.
xvfb_use() {
	coproc PRIVATE_XVFB { exec "$PICTURE_TOOLS/with_xvfb" sh -c 'echo "$DISPLAY"; exec cat >/dev/null'; }
	read -r DISPLAY <&"${PRIVATE_XVFB[0]}" || { echo "no private Xvfb" >&2; return 1; }
	export DISPLAY
}

# xvfb_capture WIN FILE: the window's pixels, now, as a PPM file.
xvfb_capture() {
	"$PICTURE_TOOLS/picture" capture "$1" "$2"
}

# xvfb_settle WIN FILE: waits until two captures of the window a moment apart
# agree and are not all black; the last is left in FILE.
xvfb_settle() {
	local win=$1 file=$2 prev
	prev=$(mktemp)
	for _ in $(seq 100); do
		sleep 0.3
		xvfb_capture "$win" "$file" || continue
		if cmp -s "$file" "$prev" && ! "$PICTURE_TOOLS/picture" blank "$file"; then
			rm -f "$prev"
			return 0
		fi
		cp "$file" "$prev"
	done
	rm -f "$prev"
	echo "the window did not settle" >&2
	return 1
}

# xvfb_wait_change WIN OLD FILE: waits until the window no longer shows OLD;
# that capture is left in FILE.
xvfb_wait_change() {
	local win=$1 old=$2 file=$3
	for _ in $(seq 600); do
		xvfb_capture "$win" "$file" && ! cmp -s "$file" "$old" && return 0
		sleep 0.2
	done
	return 1
}

# xvfb_shows WIN WANT [LEVELS]: waits, two minutes at most, until the window
# shows WANT, the lit positions the same and every colour component within
# LEVELS (0 unless told); a slow program's half-drawn frames pass by
# meanwhile.
xvfb_shows() {
	local win=$1 want=$2 levels=${3:-0} got diff=
	got=$(mktemp)
	for _ in $(seq 600); do
		if xvfb_capture "$win" "$got" && diff=$("$PICTURE_TOOLS/picture" compare "$want" "$got" "$levels"); then
			rm -f "$got"
			return 0
		fi
		sleep 0.2
	done
	rm -f "$got"
	echo "the window differs from the picture (colours within $levels levels allowed):" >&2
	echo "$diff" >&2
	return 1
}
