#!/usr/bin/env bash
# The program's keys where they are copied rather than made from their
# table, data/keys.txt: each key's code and labels on the page's buttons,
# the page's codes of the keys it passes on, the browser port's freeglut.h,
# and the README's key table:
# tests/keys_table_test.sh KEYS PAGE_HTML PAGE_PROGRAM_JS FREEGLUT_H README
set -euo pipefail
table=$1 page=$2 program=$3 glut=$4 readme=$5
fail() { echo "keys: $*" >&2; exit 1; }
declare -A glut_name=([ArrowLeft]=GLUT_KEY_LEFT [ArrowUp]=GLUT_KEY_UP [ArrowRight]=GLUT_KEY_RIGHT [ArrowDown]=GLUT_KEY_DOWN)
n=0
while IFS=$'\t' read -r key kind code label name readme_name; do
	case $kind in
	special)
		grep -qF "data-special=\"$code\"" "$page" && grep -F "data-special=\"$code\"" "$page" | grep -qF "aria-label=\"$name\">$label</button>" ||
			fail "$page: no button $label ($name) for special key $code"
		grep -qE "\b$key: $code\b" "$program" || fail "$program: $key is not $code"
		grep -qE "^#define ${glut_name[$key]} $code$" "$glut" || fail "$glut: ${glut_name[$key]} is not $code"
		;;
	key)
		grep -F "data-key=\"$code\"" "$page" | grep -qF "aria-label=\"$name\">$label</button>" ||
			fail "$page: no button $label ($name) for key $code"
		grep -qE "= $code;" "$program" || fail "$program: no code $code for $key"
		;;
	*) fail "$table: $key is of no kind: $kind" ;;
	esac
	grep -E '^\| [A-Za-z, ]+ \|' "$readme" | grep -qE "^\| ([A-Za-z]+(, | or ))*$readme_name[ ,]" ||
		fail "$readme: the key table has no $readme_name"
	n=$((n + 1))
done < <(grep -v '^#' "$table")
[ $n -ge 6 ] || fail "$table: $n keys"
echo "$n keys, their codes and labels as their table has them"
