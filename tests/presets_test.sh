#!/usr/bin/env bash
# The lesson's presets where they are copied rather than made from their
# table (the page's list, its app's shortcuts and the software centre's
# description are made from it): each r with its line, as data/presets.txt
# has them, in the README's gallery, where the line begins the row's words:
# tests/presets_test.sh PRESETS README
set -euo pipefail
table=$1 readme=$2
fail() { echo "presets: $*" >&2; exit 1; }
n=0
while IFS=$'\t' read -r r line; do
	grep -qiF -- "| $r | " "$readme" && grep -F -- "| $r | " "$readme" | grep -qiF -- "| $line" ||
		fail "$readme: the gallery's row for $r does not begin with \"$line\""
	n=$((n + 1))
done < <(grep -v '^#' "$table")
[ $n -ge 3 ] || fail "$table: $n presets"
echo "$n presets, in the gallery as their table has them"
