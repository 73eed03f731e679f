#!/usr/bin/env bash
# Installs the build into an empty prefix: the program, a manual page that
# renders without warnings and explains the keys, the menu entry and icons.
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
echo "installed and rendered"
