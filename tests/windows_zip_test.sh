#!/usr/bin/env bash
# The Windows zip's folder: lorenz.exe, and the readme for Windows users and
# the licence as .txt files, which every Windows opens with a double-click (Notepad), not
# a name without an extension or .md, which it opens with nothing; each
# the same text as the source's: tests/windows_zip_test.sh ZIP_DIR SOURCE_DIR
set -euo pipefail
zip=$1 src=$2
fail() { echo "zip folder: $*" >&2; exit 1; }
[ "$(ls -A "$zip" | tr '\n' ' ')" = "LICENSE.txt README.txt lorenz.exe " ] || fail "holds: $(ls -A "$zip")"
while IFS='|' read -r name source; do
	cmp -s "$zip/$name" "$src/$source" || fail "$name is not $source"
done <<'FILES'
README.txt|windows/README.txt
LICENSE.txt|LICENSE
FILES
echo "lorenz.exe, README.txt and LICENSE.txt, the source's texts"
