#!/usr/bin/env bash
# The page's folder holds its list's files alone: whatever an earlier build
# left there is named by no worker, changes no version and is gone after
# the pruning step, which keeps every listed file as it was; a listed file
# that is missing fails the worker's step. Run on a folder of its own with a
# list of its own, through the build's scripts:
# tests/web/page_folder_test.sh WEB_SOURCE_DIR CMAKE
set -euo pipefail
web=$1 cmake=$2
fail() { echo "page folder: $*" >&2; exit 1; }
top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT
page=$top/page list=$top/page-files.txt

# The list, as the build writes it, and what the worker keeps of it (all
# but itself and the screenshots), in its order.
printf '%s\n' index.html sw.js app.webmanifest icon.png screenshot-wide.png >"$list"
kept="app.webmanifest icon.png index.html"

worker() { "$cmake" -DPAGE="$page" -DLIST="$list" -DTEMPLATE="$web/app/sw.js.in" -P "$web/build/worker.cmake"; }
prune() { "$cmake" -DPAGE="$page" -DLIST="$list" -P "$web/build/prune.cmake" >/dev/null; }
# The worker's files, one "name sum" line each.
named() { sed -n "s/^  '\([^']*\)': '\([0-9a-f]*\)',\$/\1 \2/p" "$page/sw.js"; }
sums() { (cd "$page" && sha256sum -- $kept) | awk '{ print $2, $1 }'; }

fresh_page() {
	rm -rf "$page"
	mkdir "$page"
	for name in $kept screenshot-wide.png; do echo "$name of this build" >"$page/$name"; done
	worker
}

fresh_page
[ "$(named)" = "$(sums)" ] || fail "the worker names $(named | cut -d' ' -f1 | xargs), not $kept with their sums"
clean=$(cat "$page/sw.js")

# stray: what an earlier build left in the folder.
while read -r stray; do
	fresh_page
	mkdir -p "$(dirname "$page/$stray")"
	echo "left by an earlier build" >"$page/$stray"
	before=$(sums)
	worker
	[ "$(cat "$page/sw.js")" = "$clean" ] || fail "$stray changes the worker: $(named)"
	prune
	top_name=${stray%%/*}
	[ ! -e "$page/$top_name" ] || fail "$top_name is still in the folder after pruning"
	[ "$(sums)" = "$before" ] || fail "pruning $stray changed a listed file"
	[ -f "$page/sw.js" ] && [ -f "$page/screenshot-wide.png" ] || fail "pruning $stray removed the worker or a screenshot"
done <<'STRAYS'
old.js
screenshot-narrow.png
an old folder/with a file.html
.hidden
STRAYS

# A listed file that the build did not make is an error, not a smaller worker.
fresh_page
rm "$page/icon.png"
! worker 2>/dev/null || fail "the worker was written without icon.png"
