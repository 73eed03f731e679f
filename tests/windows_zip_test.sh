#!/usr/bin/env bash
# The Windows zip's folder: lorenz.exe, and the readme for Windows users and
# the licence as .txt files, which every Windows opens with a double-click (Notepad), not
# a name without an extension or .md, which it opens with nothing; each
# the same text as the source's, the readme with r's limits and the refusal
# of the program's header (cmake/facts.cmake; the refusal in LORENZ_REFUSAL):
# tests/windows_zip_test.sh ZIP_DIR SOURCE_DIR RLO RHI
set -euo pipefail
zip=$1 src=$2 rlo=$3 rhi=$4
fail() { echo "zip folder: $*" >&2; exit 1; }
[ "$(ls -A "$zip" | tr '\n' ' ')" = "LICENSE.txt README.txt lorenz.exe " ] || fail "holds: $(ls -A "$zip")"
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
echo "lorenz.exe, README.txt and LICENSE.txt, the source's texts; r from $rlo to $rhi"
