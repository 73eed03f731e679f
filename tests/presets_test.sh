#!/usr/bin/env bash
# The lesson's presets where they are copied rather than made from their
# table: each r with its line, as data/presets.txt has them, in the README's
# gallery (the line begins the row's words) and in the page's list:
# tests/presets_test.sh PRESETS README PAGE_HTML
set -euo pipefail
table=$1 readme=$2 page=$3
fail() { echo "presets: $*" >&2; exit 1; }
n=0
while IFS=$'\t' read -r r line; do
	grep -qiF -- "| $r | " "$readme" && grep -F -- "| $r | " "$readme" | grep -qiF -- "| $line" ||
		fail "$readme: the gallery's row for $r does not begin with \"$line\""
	grep -qF -- "data-r=\"$r\">$r</button> $line</li>" "$page" || fail "$page: the preset $r is not \"$line\""
	n=$((n + 1))
done < <(grep -v '^#' "$table")
[ $n -ge 3 ] || fail "$table: $n presets"
echo "$n presets, in the gallery and the page as their table has them"
