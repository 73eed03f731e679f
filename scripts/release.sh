#!/usr/bin/env bash
# Makes dist/, everything a release offers, from the last commit: the Debian
# packages of every packaged architecture, the Windows program with the
# README and the licence and its installer, the page, the source, and
# SHA256SUMS of them all. A tree with changes is refused, so that every file
# is built from the commit that the source archive holds.
# Every file comes out byte for byte the same wherever and whenever the same
# commit is built; with --check, the last commit is released once more, in
# a clone at another path and minutes later, and every file compared with
# dist/'s: scripts/release.sh [--check]
set -euo pipefail
cd "$(dirname "$0")/.."
for lib in packages apt arch deb cm args; do . "scripts/lib/$lib.sh"; done
[ $# -eq 0 ] || { [ $# -eq 1 ] && [ "$1" = --check ]; } || args_usage "scripts/release.sh [--check]"
apt_need git
changes=$(git status --porcelain 2>&1) || { echo "scripts/release.sh: not a git checkout: $changes" >&2; exit 1; }
if [ -n "$changes" ]; then
	echo "scripts/release.sh: the tree has changes that the last commit has not:" >&2
	echo "$changes" >&2
	echo "a release is built from a commit: commit or stash them first" >&2
	exit 1
fi
apt_need $BUILD_PACKAGES zip
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(deb_source_date_epoch)}

# zip FILE.zip FOLDER NAME...: the named files, in this order, with the
# commit's time, plain modes and no owners, in a folder of the zip.
pack_zip() {
	local zip=$PWD/$1 folder=$2 stage
	shift 2
	stage=$(mktemp -d)
	mkdir "$stage/$folder"
	cp "$@" "$stage/$folder/"
	chmod 644 "$stage/$folder"/*
	chmod 755 "$stage/$folder"
	touch -d "@$SOURCE_DATE_EPOCH" "$stage/$folder" "$stage/$folder"/*
	(cd "$stage" && TZ=UTC zip -q -X -D "$zip" "$folder"/*)
	rm -rf "$stage"
}

release() {
	rm -rf dist
	mkdir -p dist
	for arch in $(arch_packaged); do
		bash scripts/package.sh "$arch" >/dev/null
	done
	version=$(cm_project_version)
	for arch in $(arch_packaged); do
		cp "build/packages/lorenz_${version}_$arch.deb" dist/
	done

	bash scripts/windows.sh --no-tests >/dev/null
	pack_zip "dist/lorenz-$version-win64.zip" "lorenz-$version-win64" build/win64/zip/*
	cp "build/win64/lorenz-$version-win64-setup.exe" dist/

	bash scripts/web.sh --no-tests >/dev/null
	# The page's files as its build names them: a missing one fails the release.
	mapfile -t page <build/web/page-files.txt
	pack_zip "dist/lorenz-$version-web.zip" "lorenz-$version-web" "${page[@]/#/build/web/page/}"
	# For a host with a strict policy of its own: the page's hashes added to it.
	cp build/web/content-security-policy.txt "dist/lorenz-$version-web-content-security-policy.txt"

	git archive --format=tar --prefix="lorenz-$version/" HEAD | gzip -9n >"dist/lorenz-$version.tar.gz"
	(cd dist && sha256sum -- * >SHA256SUMS)
}

# members ARCHIVE DIR: unpacks a package or an archive into DIR.
members() {
	mkdir -p "$2"
	case $1 in
	*.deb) (cd "$2" && ar x "$1" && for t in *.tar.*; do mkdir "${t%%.*}" && tar -xf "$t" -C "${t%%.*}"; done) ;;
	*.zip) unzip -q "$1" -d "$2" ;;
	*.tar.gz) tar -xzf "$1" -C "$2" ;;
	esac
}

# same A B: whether two dist/ folders hold the same files, byte for byte;
# names the file, the first differing byte and the differing members.
same() {
	local a=$1 b=$2 bad=0 name top
	top=$(mktemp -d)
	diff <(ls "$a") <(ls "$b") || { echo "the two dist/ hold other files" >&2; bad=1; }
	for name in $(ls "$a"); do
		cmp -s "$a/$name" "$b/$name" && continue
		bad=1
		echo "differs: $name: $(cmp "$a/$name" "$b/$name" 2>&1)" >&2
		members "$a/$name" "$top/a/$name"
		members "$b/$name" "$top/b/$name"
		diff -rq "$top/a/$name" "$top/b/$name" >&2 || true
	done
	rm -rf "$top"
	return $bad
}

release
cat dist/SHA256SUMS
if [ "${1:-}" = --check ]; then
	apt_need unzip binutils
	top=$(mktemp -d)
	trap 'rm -rf "$top"' EXIT
	again=$top/elsewhere/lorenz-again
	git clone -q . "$again"
	(cd "$again" && bash scripts/release.sh >/dev/null)
	same dist "$again/dist" || { echo "two releases of the last commit differ" >&2; exit 1; }
	echo "the last commit released again in another folder, minutes later: every file the same"
fi
