#!/usr/bin/env bash
# The GL and GLUT calls that the program imports are those of the one list
# (gl_seam.h), no more and no fewer: seam_test.sh PROGRAM SEAM_CALLS, the
# built program and the tool that prints the list.
set -euo pipefail
program=$1 list_tool=$2
used=$(nm -D --undefined-only --format=just-symbols "$program" | sed 's/@.*//' | grep -E '^gl(ut)?[A-Z]' | sort -u)
listed=$("$list_tool" | sort -u)
[ -n "$used" ] || { echo "no GL or GLUT call found in $program" >&2; exit 1; }
missing=$(comm -23 <(echo "$used") <(echo "$listed"))
unused=$(comm -13 <(echo "$used") <(echo "$listed"))
[ -z "$missing" ] || echo "called but not in gl_seam.h's list:" $missing >&2
[ -z "$unused" ] || echo "in gl_seam.h's list but not called:" $unused >&2
[ -z "$missing$unused" ]
