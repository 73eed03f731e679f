# Opens the viewer's window on the X server of DISPLAY and waits for its
# first frame. Sourced, not run: it only defines.
READY_WAIT=600                # tenths of a second for the key help
WINDOW_WAIT=60                # seconds for the window once the help is out

# Whether the process still runs: one that has ended but is not yet waited
# for is a zombie, which kill -0 still finds.
window_running() {
	local state
	state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -c1)
	[ -n "$state" ] && [ "$state" != Z ]
}

# window_open OUT SHOT COMMAND...: starts COMMAND in the background, its
# output in OUT, waits for its key help and its window, puts the pointer and
# the focus in the window and waits for the first frame, left in SHOT. Sets
# $viewer_pid and $win. When either never comes it says why, ends the
# program and fails.
window_open() {
	local out=$1 shot=$2 i ready title
	shift 2
	# The help's last line says the program is ready.
	ready=$(program_text HELP_REDRAW) && title=$(program_text TITLE) || return 1
	"$@" >"$out" 2>&1 &
	viewer_pid=$!
	for ((i = 0; i < READY_WAIT; i++)); do
		grep -qF "$ready" "$out" && break
		if ! window_running "$viewer_pid"; then
			echo "$* ended before its key help; it said:" >&2
			cat "$out" >&2
			return 1
		fi
		sleep 0.1
	done
	win=$(timeout "$WINDOW_WAIT" xdotool search --sync --name "^$title\$" | head -n 1) || true
	if [ -z "$win" ]; then
		echo "$* showed no window; it said:" >&2
		cat "$out" >&2
		kill "$viewer_pid" 2>/dev/null || true
		return 1
	fi
	xdotool mousemove --window "$win" 5 5 windowfocus --sync "$win"
	xvfb_settle "$win" "$shot" || { kill "$viewer_pid" 2>/dev/null; return 1; }
}

# Ends the viewer with Esc; fails unless it ends with status 0.
window_close() {
	xdotool key Escape
	wait "$viewer_pid"
}
