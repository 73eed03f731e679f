#!/usr/bin/env bash
# Builds the Debian package, installs it with apt as a user would, uses what
# it installed, purges it and finds nothing of it left. Needs root or sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/common.sh
need_packages xvfb xauth xdotool x11-apps netpbm man-db desktop-file-utils
fail() { echo "package test: $*" >&2; exit 1; }

if installed lorenz; then
	fail "a lorenz package is installed already; purge it first"
fi
deb=$(bash scripts/package.sh | tail -n 1)
trap stop_xvfb EXIT
start_xvfb
apt_get install -y -qq "$PWD/$deb" >/dev/null
dpkg-query -L lorenz >"$work/files"

status=0
out=$(env -u DISPLAY /usr/bin/lorenz 10) || status=$?
[ $status -eq 1 ] || fail "r = 10 gave status $status"
[ "$out" = "r must be 20<r<150" ] || fail "the installed program says: $out"
[ "$(man -w lorenz)" = /usr/share/man/man1/lorenz.1.gz ] || fail "man -w lorenz: $(man -w lorenz)"
bash tests/desktop_check.sh /usr || fail "the menu entry or its icons"

open_viewer "$work/out" lorenz 28 || fail "lorenz 28 showed no first frame"
close_viewer || fail "lorenz 28 ended with status $?"
grep -qx 'r =  28.000' "$work/out" || fail "no echo of r"

apt_get purge -y -qq lorenz >/dev/null
left=0
while read -r f; do
	[ -e "$f" ] || continue
	# A folder may stay where another package owns it too.
	if [ -d "$f" ] && { dpkg-query -S "$f" >/dev/null 2>&1 || [ -n "$(ls -A "$f")" ]; }; then
		continue
	fi
	echo "left behind: $f" >&2
	left=1
done <"$work/files"
[ $left -eq 0 ] || fail "files remain after purge"
echo "package installed, used and purged: $deb"
