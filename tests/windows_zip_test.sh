#!/usr/bin/env bash
# The Windows zip's folder: lorenz.exe and lorenz-numbers.exe, and the readme for Windows users and
# the licence as .txt files, which every Windows opens with a double-click (Notepad), not
# a name without an extension or .md, which it opens with nothing; each
# the same text as the source's, the readme with r's limits and the refusal
# of the program's header (cmake/facts.cmake; the refusal in LORENZ_REFUSAL);
# lorenz-numbers.exe under Wine prints this machine's NUMBERS' digits:
# tests/windows_zip_test.sh ZIP_DIR SOURCE_DIR RLO RHI NUMBERS
set -euo pipefail
zip=$1 src=$2 rlo=$3 rhi=$4 numbers=$5
fail() { echo "zip folder: $*" >&2; exit 1; }
[ "$(LC_ALL=C ls -A "$zip" | tr '\n' ' ')" = "LICENSE.txt README.txt lorenz-numbers.exe lorenz.exe " ] || fail "holds: $(ls -A "$zip")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sed -e "s/@LORENZ_RLO@/$rlo/g" -e "s/@LORENZ_RHI@/$rhi/g" -e "s/@LORENZ_REFUSAL@/$LORENZ_REFUSAL/g" \
	"$src/windows/README.txt.in" >"$work/README.txt"
grep -q "asks for r: $rlo to $rhi," "$work/README.txt" || fail "the readme does not state r's limits $rlo to $rhi"
while IFS='|' read -r name source; do
	cmp -s "$zip/$name" "$source" || fail "$name is not $source"
done <<FILES
README.txt|$work/README.txt
LICENSE.txt|$src/LICENSE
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
echo "lorenz.exe, lorenz-numbers.exe with this machine's numbers, README.txt and LICENSE.txt, the source's texts; r from $rlo to $rhi"
