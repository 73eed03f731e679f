#!/usr/bin/env bash
# The Windows installer's pages under Wine, on the X server of with_xvfb, in
# a fresh private prefix, driven from the keyboard as a person clicks
# through them: in German, as Windows set to German shows it, Modern UI's
# German pages, where Cancel asks before it quits, and quitting changes nothing;
# a folder too long to use, given with /D=, stops Install with a message;
# over an installation for the user alone, the pages for everyone offer to
# remove it, and Yes does;
# Enter through welcome, licence, for whom, folder and progress reaches the
# finish page, whose boxes put a shortcut on the desktop and run lorenz (its
# starter, which shows the prompt for r); the uninstaller's own pages ask
# before they remove it, and while lorenz runs ask to close it first (Retry,
# Cancel) and remove nothing until then; then the desktop shortcut goes too:
# with_xvfb tests/windows_installer_pages_test.sh SETUP VERSION
set -euo pipefail
setup=$1 version=$2
# The installer's and the uninstaller's windows, as xdotool finds them.
SETUP_WINDOW="^lorenz ${version//./\\.} Setup *\$"
UNINSTALL_WINDOW="^lorenz ${version//./\\.} Uninstall *\$"
# Modern UI's German name for it, where Windows speaks German.
GERMAN_SETUP_WINDOW="^Installation von lorenz ${version//./\\.} *\$"
fail() { echo "installer pages: $*" >&2; exit 1; }
. "$(dirname "$0")/support/deadline.sh"
[ -n "${DISPLAY:-}" ] || fail "needs an X server of its own (with_xvfb)"
top=$(mktemp -d)
export WINEPREFIX=$top/prefix WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
trap 'wineserver -k 2>/dev/null || true; rm -rf "$top"' EXIT
env -u DISPLAY wineboot -i >/dev/null 2>&1
wineserver -w
c=$WINEPREFIX/drive_c
dir="$c/Program Files/lorenz"
desktop=$(echo "$c"/users/Public/Desktop)
KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\lorenz'

# The newest window named NAME (a regular expression) that is shown, waited for: a
# message box has the name of the installer's window and comes after it.
# xdotool's search gives up with an X error when a window goes during it,
# so it is asked again.
window() {
	local id start=$SECONDS
	until id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1) && [ -n "$id" ]; do
		[ $((SECONDS - start)) -lt $DEADLINE ] || fail "no window \"$1\""
		sleep 0.2
	done
	echo "$id"
}
# What the screen shows now, as a checksum of its pixels.
look() { { xwd -silent -root 2>/dev/null || true; } | md5sum; }
LOOK_EVERY=0.5  # seconds between two looks that must agree
# Waits until the screen shows the same in two looks in a row: drawn to the end.
settle() {
	local start=$SECONDS before now
	now=$(look)
	while [ $((SECONDS - start)) -lt $DEADLINE ]; do
		sleep $LOOK_EVERY
		before=$now now=$(look)
		[ "$now" != "$before" ] || return 0
	done
	fail "the screen never stood still"
}
# A key into the window named NAME once it has the focus and is drawn,
# then waits until what it shows has changed and settled (the next page,
# or a question): press NAME KEY
press() {
	local id before start=$SECONDS
	id=$(window "$1")
	timeout $DEADLINE xdotool windowfocus --sync "$id" 2>/dev/null || true
	settle
	before=$(look)
	echo "$2 into $1"
	xdotool key "$2"
	while [ "$(look)" = "$before" ]; do
		[ $((SECONDS - start)) -lt $DEADLINE ] || fail "$2 into $1 changed nothing"
		sleep $LOOK_EVERY
	done
	settle
}
# How many windows named NAME are shown now: a message box has the name of
# the installer's window; one closed may stay a while, unmapped, before Wine
# destroys it.
windows_named() { xdotool search --onlyvisible --name "$1" | wc -l; }
at_least_two() { [ "$(windows_named "$1")" -ge 2 ]; }
just_one() { [ "$(windows_named "$1")" -eq 1 ]; }

# In German (Wine takes Windows' language from the locale): the German
# pages. Cancel on the welcome page asks; Yes quits and nothing is installed.
LC_ALL=de_DE.UTF-8 wine "$setup" &
setup_pid=$!
timeout $DEADLINE xdotool windowfocus --sync "$(window "$GERMAN_SETUP_WINDOW")" 2>/dev/null || true
settle
xdotool key Escape
within_deadline at_least_two "$GERMAN_SETUP_WINDOW" || fail "Cancel quit without asking"
press "$GERMAN_SETUP_WINDOW" Return  # "Möchten Sie ... abbrechen?": Ja
status=0
wait $setup_pid || status=$?
[ $status -ne 0 ] || fail "quitting the installer gave status 0"
[ ! -e "$dir" ] || fail "Cancel left files"

# A folder longer than lorenz and its uninstaller start from: Install on
# the folder page answers with a message and stays there; then nothing is
# made, and quitting changes nothing.
long_top=$(printf 'a%.0s' $(seq 120))
wine "$setup" "/D=C:\\$long_top\\$(printf 'b%.0s' $(seq 130))" &
setup_pid=$!
for key in alt+n alt+a alt+n alt+i; do
	press "$SETUP_WINDOW" $key
done
within_deadline at_least_two "$SETUP_WINDOW" || fail "Install took a folder too long without a word"
press "$SETUP_WINDOW" Return  # OK
within_deadline just_one "$SETUP_WINDOW" || fail "the message did not close"
[ ! -e "$c/$long_top" ] && [ ! -e "$dir" ] || fail "the refused folder was made"
press "$SETUP_WINDOW" Escape
press "$SETUP_WINDOW" Return  # "Are you sure you want to quit?": Yes
status=0
wait $setup_pid || status=$?
[ $status -ne 0 ] && [ ! -e "$c/$long_top" ] && [ ! -e "$dir" ] || fail "quitting after the refused folder: status $status"
! wine reg query "$KEY" >/dev/null 2>&1 || fail "an entry after the refused folder"

# Installed for the user alone first, silently: the pages for everyone
# then offer to remove that installation, and Yes does.
mine=$(echo "$c"/users/*/AppData/Local)/Programs/lorenz
wine "$setup" /S /CurrentUser || fail "the install for the user alone gave status $?"
[ -f "$mine/lorenz.exe" ] || fail "not installed for the user alone"

# Next on welcome, I Agree on the licence, anyone and Next on for whom,
# Install on the folder: each by its underlined letter; Yes to removing the
# user's own installation.
wine "$setup" &
setup_pid=$!
for key in alt+n alt+a alt+a alt+n alt+i; do
	press "$SETUP_WINDOW" $key
done
within_deadline at_least_two "$SETUP_WINDOW" || fail "no question about the user's own installation"
press "$SETUP_WINDOW" Return  # Yes
# The finish page, once the files are in: Run lorenz is ticked; tick the
# desktop shortcut's box by its letter, and Finish.
within_deadline test -f "$dir/uninstall.exe" || fail "the files never came"
press "$SETUP_WINDOW" alt+d
xdotool key Return
timeout 300 tail --pid=$setup_pid -f /dev/null || fail "the installer did not end after Finish"
wait $setup_pid || fail "the installer gave status $?"
[ -f "$desktop/lorenz.lnk" ] || fail "no desktop shortcut"
[ ! -e "$mine" ] && ! wine reg query "HKCU${KEY#HKLM}" >/dev/null 2>&1 || fail "the user's own installation is left"
# Run lorenz: the starter's console with lorenz in it, waiting for r; the
# processes of this prefix (other Wine programs may run on the machine)
# whose command line matches PATTERN.
ours() {
	local pid
	for pid in $(pgrep -f "$1"); do
		tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" && echo "$pid"
	done
}
# Whether a process of this prefix matches one of PATTERNS.
running() {
	local p
	for p in "$@"; do
		[ -z "$(ours "$p")" ] || return 0
	done
	return 1
}
within_deadline running 'lorenz\\lorenz.exe' || fail "Run lorenz did not start it"

# The uninstaller: its confirmation page, then, while lorenz runs, the
# question to close it (Retry, Cancel) with nothing removed; lorenz and its
# console closed, Retry goes on, and the desktop shortcut goes with the rest.
wine "$dir/uninstall.exe" &
press "$UNINSTALL_WINDOW" Return  # Uninstall
within_deadline at_least_two "$UNINSTALL_WINDOW" || fail "no question while lorenz runs"
[ -f "$dir/lorenz.exe" ] && [ -f "$dir/lorenz-start.cmd" ] && [ -f "$desktop/lorenz.lnk" ] ||
	fail "removed while lorenz runs: $(ls -A "$dir" "$desktop")"
kill $(ours 'lorenz\\lorenz.exe') $(ours 'lorenz-start')
stopped() { ! running 'lorenz\\lorenz.exe' lorenz-start; }
within_deadline stopped || fail "lorenz and its console did not close"
press "$UNINSTALL_WINDOW" Return  # Retry
within_deadline test ! -e "$dir/lorenz.exe" || fail "Retry removed nothing"
press "$UNINSTALL_WINDOW" Return  # Close
wineserver -w
[ ! -e "$dir" ] && [ ! -e "$desktop/lorenz.lnk" ] || fail "left after the uninstall: $(ls -A "$dir" "$desktop" 2>&1)"
! wine reg query "$KEY" >/dev/null 2>&1 || fail "the entry is left"
echo "Cancel asks; the pages install, make the desktop shortcut and run lorenz; the uninstaller's pages wait for lorenz to close, then remove all"
