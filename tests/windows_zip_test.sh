#!/usr/bin/env bash
# The Windows zip's folder: lorenz.exe and lorenz-numbers.exe, and the readme for Windows users and
# the licence as .txt files, which every Windows opens with a double-click (Notepad), not
# a name without an extension or .md, which it opens with nothing; each
# the same text as the source's; lorenz-numbers.exe under Wine prints this
# machine's NUMBERS' digits: tests/windows_zip_test.sh ZIP_DIR SOURCE_DIR NUMBERS
set -euo pipefail
zip=$1 src=$2 numbers=$3
fail() { echo "zip folder: $*" >&2; exit 1; }
[ "$(LC_ALL=C ls -A "$zip" | tr '\n' ' ')" = "LICENSE.txt README.txt lorenz-numbers.exe lorenz.exe " ] || fail "holds: $(ls -A "$zip")"
while IFS='|' read -r name source; do
	cmp -s "$zip/$name" "$src/$source" || fail "$name is not $source"
done <<'FILES'
README.txt|windows/README.txt
LICENSE.txt|LICENSE
FILES
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
for args in "--json --time 100 28" "--diagram 99 101 3"; do
	# shellcheck disable=SC2086  # the cases' words are the arguments
	[ "$(env -u DISPLAY wine "$zip/lorenz-numbers.exe" $args | tr -d '\r')" = "$("$numbers" $args)" ] ||
		fail "lorenz-numbers.exe $args differs from $(uname -m)'s"
done
status=0
env -u DISPLAY wine "$zip/lorenz-numbers.exe" 10 2>/dev/null || status=$?
[ $status -eq 2 ] || fail "lorenz-numbers.exe 10 gave status $status"
echo "lorenz.exe, lorenz-numbers.exe with this machine's numbers, README.txt and LICENSE.txt, the source's texts"
