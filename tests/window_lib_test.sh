#!/usr/bin/env bash
# Opening the viewer's window for the commands (scripts/lib/window.sh): the
# first frame of the real program, and a failure that says why when the
# program ends first or shows no window. On an X server of its own (ctest
# runs it under with_xvfb): tests/window_lib_test.sh SOURCE_DIR LORENZ TOOLS
# TOOLS is the folder of the test build's picture tool.
set -euo pipefail
cd "$1"
lorenz=$2
export PICTURE_TOOLS=$3
for lib in program xvfb window; do . "scripts/lib/$lib.sh"; done
fail() { echo "$*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

window_open "$work/out" "$work/shot.ppm" "$lorenz" 28 || fail "no first frame"
[ "$(ppmhist -noheader "$work/shot.ppm" | wc -l)" -gt 100 ] || fail "the first frame has too few colours"
window_close || fail "Esc gave status $?"

# window_open CASE WANT COMMAND...: fails, and its message has WANT.
fails() {
	local want=$1 said
	shift
	! said=$(window_open "$work/out" "$work/shot.ppm" "$@" 2>&1) || fail "$*: opened"
	grep -qF "$want" <<<"$said" || fail "$*: said $said"
}
fails "ended before its key help" "$lorenz" 10
fails "$(program_text REFUSAL)" "$lorenz" 10
WINDOW_WAIT=2
fails "showed no window" sh -c 'echo "$1"; exec sleep 30' - "$(program_text HELP_REDRAW)"
echo "first frame shown; a refusal and a missing window reported"
