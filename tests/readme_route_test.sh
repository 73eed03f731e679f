#!/usr/bin/env bash
# The README's plain CMake route as a newcomer meets it: in a minimal Debian
# root made from the mirror that this machine's apt uses, the README's
# commands for that route run as written (as root there, so without sudo),
# and the installed program refuses r = 10 with its message and status 1.
# Needs root. Downloaded packages are kept in $LORENZ_ROOT_CACHE between runs.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
. "$src/scripts/lib/packages.sh"
need_packages mmdebstrap
cache=${LORENZ_ROOT_CACHE:-/var/cache/lorenz-minimal-root}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "README route: $*" >&2; exit 1; }

# The route: the indented lines after the README's line that introduces it.
awk '/^Or into any prefix, with CMake/ { on = 1; next }
	on && /^    / { print substr($0, 5); seen = 1; next }
	on && seen { exit }' "$src/README.md" >"$work/route"
grep -q '^sudo apt install ' "$work/route" || fail "the README names no packages for it: $(cat "$work/route")"
grep -q '^cmake --install ' "$work/route" || fail "the README has no install step: $(cat "$work/route")"
echo "the README's commands:" && sed 's/^/    /' "$work/route"

# Debian's own suites from apt's configuration, as one-line sources.
native=$(dpkg --print-architecture)
sources() {
	apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' \
		'Identifier: Packages' 'Origin: Debian' "Architecture: $native" | sort -u | sed 's/^/deb /'
}
[ -n "$(sources)" ] || apt_get update -qq
sources >"$work/sources.list"
[ -s "$work/sources.list" ] || fail "apt has no Debian source"
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")

# Runs inside mmdebstrap once the minimal root stands: $1 is that root.
cat >"$work/hook" <<HOOK
set -euo pipefail
in_root() { chroot "\$1" env -i HOME=/root PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin LANG=C.UTF-8 "\${@:2}"; }
mkdir "\$1/root/lorenz"
tar -C "$src" --exclude=./.git --exclude='./build*' -cf - . | tar -C "\$1/root/lorenz" -xf -
sed 's/^sudo //' "$work/route" >"\$1/root/route"
in_root "\$1" bash -c 'cd /root/lorenz && yes | bash -ex /root/route'
status=0
in_root "\$1" bash -c '~/.local/bin/lorenz 10' >"$work/out" || status=\$?
echo "\$status" >"$work/status"
HOOK

mkdir -p "$cache"
mmdebstrap --variant=minbase --skip=download/empty \
	--setup-hook="mkdir -p '$cache' \"\$1/var/cache/apt/archives\"" \
	--setup-hook="sync-in '$cache' /var/cache/apt/archives/" \
	--customize-hook="bash '$work/hook' \"\$1\"" \
	--customize-hook="sync-out /var/cache/apt/archives '$cache'" \
	"$suite" /dev/null - <"$work/sources.list" >"$work/log" 2>&1 || { cat "$work/log"; fail "the route failed"; }

[ "$(cat "$work/status")" = 1 ] || { cat "$work/log"; fail "r = 10 gave status $(cat "$work/status")"; }
[ "$(cat "$work/out")" = "r must be 20<r<150" ] || fail "the installed program says: $(cat "$work/out")"
echo "README route: installed from a minimal $suite root; lorenz 10 refused with status 1"
