#!/usr/bin/env bash
# A refused r in a console of lorenz.exe's own, as a double-click in Explorer
# makes it, stays until Enter; from a console shared with another program (a
# terminal) or with the output redirected, nothing changes. Each case runs
# under a pseudo-terminal, where Wine gives the program a console of its
# own as Windows does on a double-click: tests/windows_console_test.sh EXE
set -euo pipefail
exe=$1
fail() { echo "console, $name: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
REFUSAL=$LORENZ_REFUSAL
PRESS='Press Enter to close this window.'
. "$(dirname "$0")/support/deadline.sh"

# What the console shows, as text: Wine's console draws a blank as a cursor
# move, and hides the cursor around each character.
screen() { perl -pe 's/\e\[(\d*)C/" " x ($1 || 1)/ge; s/\e\[[0-9;?]*[A-Za-z]//g; s/\r//g' "$work/$name.out"; }

# Starts COMMAND in a pseudo-terminal; fd 3 is its keyboard, where CR is
# Enter whatever mode Wine has set the terminal to yet. Wine's console
# traces go to $work/NAME.trace, beside the terminal.
start() {
	mkfifo "$work/$name.in"
	env -u DISPLAY WINEDEBUG=-all,trace+console script -qec "stty -icrnl; $1 2>'$work/$name.trace'" /dev/null \
		<"$work/$name.in" >"$work/$name.out" 2>&1 &
	pid=$!
	exec 3>"$work/$name.in"
}
shows() {
	local start=$SECONDS
	while [ $((SECONDS - start)) -lt $DEADLINE ]; do
		screen | grep -qF -- "$1" && return
		kill -0 "$pid" 2>/dev/null || fail "ended before showing \"$1\": $(screen)"
		sleep 0.1
	done
	fail "waited in vain for \"$1\": $(screen)"
}
# Waits until the console holds a read of the program's after the line
# asking for Enter: it is then blocked on its keyboard, which nothing has
# touched since.
reads_after_press() {
	local start=$SECONDS
	until awk -v press="$PRESS" 'index($0, "write_console") && index($0, press) { asked = 1 }
		asked && /:read_console/ { found = 1 } END { exit !found }' "$work/$name.trace"; do
		kill -0 "$pid" 2>/dev/null || fail "closed without Enter: $(screen)"
		[ $((SECONDS - start)) -lt $DEADLINE ] || fail "no read of the keyboard after \"$PRESS\": $(screen)"
		sleep 0.1
	done
	kill -0 "$pid" 2>/dev/null || fail "closed without Enter: $(screen)"
}
ends_with_one() {
	local status=0 start=$SECONDS
	while kill -0 "$pid" 2>/dev/null && [ $((SECONDS - start)) -lt $DEADLINE ]; do
		sleep 0.1
	done
	exec 3>&-
	wait "$pid" || status=$?
	[ $status -eq 1 ] || fail "status $status, expected 1: $(screen)"
}

# name|command|typed at the prompt|waits for Enter
while IFS='|' read -r name command typed waits; do
	wineserver -k 2>/dev/null || true
	start "$command"
	if [ -n "$typed" ]; then
		shows 'Input parameter r'
		printf '%s\r' "$typed" >&3
	fi
	if [ "$waits" = yes ]; then
		shows "$PRESS"
		screen | grep -A1 -F -- "$REFUSAL" | tail -n 1 | grep -qxF -- "$PRESS" ||
			fail "the line does not follow the refusal: $(screen)"
		reads_after_press
		printf '\r' >&3
		ends_with_one
	else
		ends_with_one
		! screen | grep -qF -- "$PRESS" || fail "asked for Enter: $(screen)"
	fi
	echo "$name: $( ([ "$waits" = yes ] && echo waited for Enter) || echo "ended at once"), status 1"
done <<CASES
own_argument|wine '$exe' 5||yes
own_prompt|wine '$exe'|5|yes
shared_with_cmd|wine cmd /c '$exe' 5||no
output_redirected|wine '$exe' 5 >'$work/redirected'||no
CASES
[ "$(cat "$work/redirected")" = "$REFUSAL" ] || fail "the redirected output: $(cat "$work/redirected")"
