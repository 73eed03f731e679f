#!/usr/bin/env bash
# The plain CMake route of docs/install.md as a newcomer meets it: in a
# minimal Debian root made from the mirror that this machine's apt uses, its
# commands run as written (as root there, so without sudo),
# and the installed program refuses r = 10 with its message and status 1.
# Needs root: tests/readme_route_test.sh SOURCE_DIR
set -euo pipefail
src=$1
. "$src/scripts/lib/apt.sh"
. "$src/tests/support/minimal_root.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "README route: $*" >&2; exit 1; }

# The route: the indented lines after the guide's line that introduces it.
awk '/^Or into any prefix, with CMake/ { on = 1; next }
	on && /^    / { print substr($0, 5); seen = 1; next }
	on && seen { exit }' "$src/docs/install.md" >"$work/route"
grep -q '^sudo apt install ' "$work/route" || fail "docs/install.md names no packages for it: $(cat "$work/route")"
grep -q '^cmake --install ' "$work/route" || fail "docs/install.md has no install step: $(cat "$work/route")"
echo "the commands of docs/install.md:" && sed 's/^/    /' "$work/route"

# Runs once the minimal root stands: $1 is that root.
cat >"$work/hook" <<HOOK
set -euo pipefail
. "$src/scripts/lib/apt.sh"
. "$src/tests/support/minimal_root.sh"
mkdir "\$1/root/lorenz"
tar -C "$src" --exclude=./.git --exclude='./build*' -cf - . | tar -C "\$1/root/lorenz" -xf -
sed 's/^sudo //' "$work/route" >"\$1/root/route"
in_root "\$1" bash -c 'cd /root/lorenz && yes | bash -ex /root/route' >"$work/route.log" 2>&1 ||
	{ cat "$work/route.log" >&2; exit 1; }
status=0
in_root "\$1" bash -c '~/.local/bin/lorenz 10' >"$work/out" || status=\$?
echo "\$status" >"$work/status"
HOOK

minimal_root "bash '$work/hook'" || fail "the route failed"
[ "$(cat "$work/status")" = 1 ] || fail "r = 10 gave status $(cat "$work/status")"
[ "$(cat "$work/out")" = "r must be 20<r<150" ] || fail "the installed program says: $(cat "$work/out")"
echo "README route: installed in a minimal root; lorenz 10 refused with status 1"
