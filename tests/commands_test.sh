#!/usr/bin/env bash
# The commands as the README, docs/ and BENCHMARKS.md show them: each one
# named there is executable, each is in docs/commands.md's table, refuses an
# argument it does not take by saying what it takes, and the helpers they
# share do nothing when sourced but define.
# tests/commands_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"
fail() { echo "$*" >&2; exit 1; }

named=$(grep -oh 'scripts/[a-z-]*\.sh' README.md BENCHMARKS.md docs/*.md | sort -u)
[ -n "$named" ] || fail "no command named in the guides"
for c in $named; do
	[ -f "$c" ] && [ -x "$c" ] || fail "$c is named in the guides but is not an executable file"
done
for c in scripts/*.sh; do
	grep -q "^| \`$c" docs/commands.md || fail "$c is not in docs/commands.md's table"
done

# command and a wrong argument; each must exit 2 with its usage, at once.
while read -r c arg; do
	status=0
	out=$(timeout 10 "$c" $arg 2>&1 </dev/null) || status=$?
	[ $status -eq 2 ] || fail "$c $arg: status $status: $out"
	grep -q "^usage: $c" <<<"$out" || fail "$c $arg says: $out"
done <<'CASES'
scripts/test.sh --extra
scripts/test.sh one two
scripts/package.sh extra
scripts/package.sh s390x
scripts/package.sh amd64 extra
scripts/release.sh extra
scripts/release.sh --checks
scripts/pictures.sh extra
scripts/portability.sh extra
scripts/windows.sh --tests
scripts/windows.sh --no-tests extra
scripts/web.sh --tests
scripts/web.sh --no-tests extra
scripts/texts.sh extra
scripts/bench.sh 3
scripts/bench-wine.sh 0
scripts/bench-wine.sh abc
scripts/bench-wine.sh 60 extra
scripts/bench-wine.sh 100000
scripts/bench-web.sh 0
scripts/bench-web.sh 5x
CASES

# The presets follow the table of other machines: one to build and test
# each, and one to package each packaged one.
. scripts/lib/arch.sh
configure=$(cmake --list-presets 2>/dev/null | sed -n 's/^ *"\([^"]*\)".*/\1/p')
tests=$(ctest --list-presets 2>/dev/null | sed -n 's/^ *"\([^"]*\)".*/\1/p')
for arch in $(arch_list); do
	grep -qx "$arch" <<<"$configure" && grep -qx "$arch" <<<"$tests" || fail "no preset builds and tests $arch"
done
for arch in $(arch_packaged); do
	grep -qx "package-$arch" <<<"$configure" || fail "no preset packages $arch"
done
[ "$(grep -c '^package-' <<<"$configure")" -eq "$(arch_packaged | wc -w)" ] ||
	fail "a package preset for a machine that gets no package"

# A release is built from a commit: in a checkout with a changed or a new
# file, scripts/release.sh refuses at once and names the file.
repo=$(mktemp -d)
trap 'rm -rf "$repo"' EXIT
cp -r scripts "$repo/"
git -C "$repo" init -q
git -C "$repo" add scripts
git -C "$repo" -c user.name=test -c user.email=test@localhost commit -qm test
while read -r change file; do
	case $change in
	changed) echo "# changed" >>"$repo/$file" ;;
	new) echo new >"$repo/$file" ;;
	esac
	status=0
	out=$(timeout 10 "$repo/scripts/release.sh" 2>&1 </dev/null) || status=$?
	[ $status -eq 1 ] && grep -q "$file" <<<"$out" && grep -q "commit or stash them first" <<<"$out" ||
		fail "release.sh with a $change $file: status $status: $out"
	git -C "$repo" checkout -q -- scripts
	git -C "$repo" clean -qfd
done <<'CASES'
changed scripts/lib/cm.sh
new main.cpp
CASES
rm -rf "$repo"

# Sourcing the helpers with every tool they could run replaced by a stub
# that leaves a mark: no mark, no file, no change to the shell's traps.
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
for tool in apt-get dpkg dpkg-query sudo Xvfb xdotool xwd wine wineboot wineserver cmake emcmake ctest npm node mktemp mkfifo; do
	printf '#!/bin/sh\necho "%s $*" >>"%s/ran"\n' "$tool" "$stubs" >"$stubs/$tool"
	chmod +x "$stubs/$tool"
done
before=$(ls -A)
traps=$(PATH=$stubs:$PATH bash -c 'for lib in scripts/lib/*.sh; do . "$lib"; done; trap -p')
[ ! -e "$stubs/ran" ] || fail "sourcing the helpers ran: $(cat "$stubs/ran")"
[ -z "$traps" ] || fail "sourcing the helpers set traps: $traps"
[ "$(ls -A)" = "$before" ] || fail "sourcing the helpers made files"
echo "commands executable, usage on wrong arguments, helpers only define"
