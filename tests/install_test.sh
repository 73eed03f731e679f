#!/usr/bin/env bash
# Installs the build into an empty prefix: the program, a manual page that
# renders without warnings and explains the keys, the menu entry and icons;
# lorenz-numbers and its manual page.
set -euo pipefail
build=$1
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
test -x "$prefix/bin/lorenz" || { echo "no bin/lorenz"; exit 1; }
page="$prefix/share/man/man1/lorenz.1.gz"
test -f "$page" || { echo "no share/man/man1/lorenz.1.gz"; exit 1; }

warnings=$(zcat "$page" | groff -man -ww -z 2>&1)
[ -z "$warnings" ] || { echo "groff warns: $warnings"; exit 1; }

text=$(MANWIDTH=80 man -l "$page" 2>/dev/null | col -b | tr -s "[:space:]" " ")
for want in "lorenz [r [toolkit options]]" "Left" "Right" "Up" "Down" "Esc, Q, q" \
	"R, r" "$LORENZ_REFUSAL" "19.99 to 150.01" "EXIT STATUS" "menu" "lorenz $version"; do
	grep -qF -- "$want" <<<"$text" || { echo "the page lacks: $want"; exit 1; }
done

bash "$(dirname "$0")/desktop_check.sh" "$prefix" --run
test -f "$prefix/share/doc/lorenz/copyright" || { echo "no copyright"; exit 1; }

# The installed program is the built one: it refuses as the built one does.
out=$(DISPLAY= "$prefix/bin/lorenz" 10 || true)
[ "$out" = "$LORENZ_REFUSAL" ] || { echo "installed program says: $out"; exit 1; }
# lorenz-numbers beside it, with its page; it measures at an r and refuses another.
test -x "$prefix/bin/lorenz-numbers" || { echo "no bin/lorenz-numbers"; exit 1; }
page="$prefix/share/man/man1/lorenz-numbers.1.gz"
warnings=$(zcat "$page" | groff -man -ww -z 2>&1)
[ -z "$warnings" ] || { echo "groff warns of lorenz-numbers.1: $warnings"; exit 1; }
text=$(MANWIDTH=80 man -l "$page" 2>/dev/null | col -b | tr -s "[:space:]" " ")
for want in "lorenz-numbers [--time T] [--json] r" "lorenz-numbers --diagram FROM TO COUNT" \
	"$LORENZ_REFUSAL" "19.99 to 150.01" "EXIT STATUS" "lorenz $version"; do
	grep -qF -- "$want" <<<"$text" || { echo "lorenz-numbers' page lacks: $want"; exit 1; }
done
"$prefix/bin/lorenz-numbers" --time 10 28 | grep -q "^Kaplan-Yorke dimension: " || { echo "installed lorenz-numbers gives no dimension"; exit 1; }
status=0
"$prefix/bin/lorenz-numbers" 10 2>/dev/null || status=$?
[ "$status" = 2 ] || { echo "installed lorenz-numbers accepts r = 10 (status $status)"; exit 1; }
echo "installed and rendered"
