#!/usr/bin/env bash
# The last commit, cloned into two folders of different paths and released
# in each at a different time, gives the same bytes in every file of dist/;
# on a difference it names the file, the first differing byte and, inside a
# package or an archive, the member: tests/reproducible_test.sh SOURCE_DIR
set -euo pipefail
src=$1
top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT
first=$top/a/lorenz second=$top/elsewhere/b/lorenz-again

for dir in "$first" "$second"; do
	git clone -q "$src" "$dir"
	(cd "$dir" && bash scripts/release.sh >/dev/null)
	sleep 2  # the second build at another second of the clock
done

# members ARCHIVE DIR: unpacks a package or an archive into DIR.
members() {
	mkdir -p "$2"
	case $1 in
	*.deb) (cd "$2" && ar x "$1" && for t in *.tar.*; do mkdir "${t%%.*}" && tar -xf "$t" -C "${t%%.*}"; done) ;;
	*.zip) unzip -q "$1" -d "$2" ;;
	*.tar.gz) tar -xzf "$1" -C "$2" ;;
	esac
}

bad=0
ls "$first/dist" >"$top/names.a"
ls "$second/dist" >"$top/names.b"
diff "$top/names.a" "$top/names.b" || { echo "dist/ holds other files" >&2; bad=1; }
while read -r name; do
	if cmp -s "$first/dist/$name" "$second/dist/$name"; then
		echo "same: $name"
		continue
	fi
	bad=1
	echo "differs: $name: $(cmp "$first/dist/$name" "$second/dist/$name" 2>&1)" >&2
	members "$first/dist/$name" "$top/m.a/$name"
	members "$second/dist/$name" "$top/m.b/$name"
	diff -rq "$top/m.a/$name" "$top/m.b/$name" >&2 ||
		true
done <"$top/names.a"
[ $bad -eq 0 ] || { echo "the two builds differ" >&2; exit 1; }
echo "every file of dist/ the same in both builds"
