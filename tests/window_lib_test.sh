#!/usr/bin/env bash
# Opening the viewer's window for the commands (scripts/lib/window.sh): the
# first frame of the real program, and a failure that says why when the
# program ends first or shows no window: tests/window_lib_test.sh SOURCE_DIR LORENZ
set -euo pipefail
cd "$1"
lorenz=$2
. scripts/lib/common.sh
fail() { echo "$*" >&2; exit 1; }
trap stop_xvfb EXIT
start_xvfb

open_viewer "$work/out" "$lorenz" 28 || fail "no first frame"
[ "$(ppmhist -noheader "$work/shot.pnm" | wc -l)" -gt 100 ] || fail "the first frame has too few colours"
close_viewer || fail "Esc gave status $?"

# open_viewer CASE WANT COMMAND...: fails, and its message has WANT.
fails() {
	local want=$1 said
	shift
	! said=$(open_viewer "$work/out" "$@" 2>&1) || fail "$*: opened"
	grep -qF "$want" <<<"$said" || fail "$*: said $said"
}
fails "ended before its key help" "$lorenz" 10
fails "r must be 20<r<150" "$lorenz" 10
WINDOW_WAIT=2
fails "showed no window" sh -c 'echo "R key to redraw."; exec sleep 30'
echo "first frame shown; a refusal and a missing window reported"
