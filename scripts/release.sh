#!/usr/bin/env bash
# Makes dist/, everything a release offers, from the last commit: the Debian
# packages of every packaged architecture, the Windows program with the
# README and the licence, the page, the source, and SHA256SUMS of them all.
# Every file comes out byte for byte the same wherever and whenever the same
# commit is built: scripts/release.sh
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/common.sh
[ $# -eq 0 ] || usage "scripts/release.sh (it takes no arguments)"
need_packages $BUILD_PACKAGES zip git
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(source_date_epoch)}
version=$(sed -n 's/^project(lorenz VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
rm -rf dist
mkdir -p dist

for arch in $PACKAGE_ARCHES; do
	cp "$(bash scripts/package.sh "$arch" | tail -n 1)" dist/
done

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

bash scripts/windows.sh --no-tests >/dev/null
pack_zip "dist/lorenz-$version-win64.zip" "lorenz-$version-win64" build-win64/lorenz.exe README.md LICENSE

bash scripts/web.sh --no-tests >/dev/null
pack_zip "dist/lorenz-$version-web.zip" "lorenz-$version-web" $(printf 'build-web/%s ' $PAGE_FILES)

git archive --format=tar --prefix="lorenz-$version/" HEAD | gzip -9n >"dist/lorenz-$version.tar.gz"

(cd dist && sha256sum -- * >SHA256SUMS)
cat dist/SHA256SUMS
