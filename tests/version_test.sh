#!/usr/bin/env bash
# The version is set once, in CMakeLists.txt's project(), and its day once,
# in the changelog: the changelog's newest entry must carry the version, the
# manual page and the software centre's entry must take both from the build,
# and every versioned file name (and "version X.Y.Z") in the README and the
# guides DOC must be the build's, as must the version that the commands read
# (scripts/lib/cm.sh, from the source tree's root):
# version_test.sh VERSION CHANGELOG MANUAL_PAGE.in METAINFO.in SOURCE_DIR DOC...
set -euo pipefail
version=$1 changelog=$2 page=$3 metainfo=$4 source=$5
shift 5
fail() { echo "$*" >&2; exit 1; }

logged=$(dpkg-parsechangelog -l "$changelog" -S Version)
[ "$logged" = "$version" ] || fail "$changelog: newest entry $logged, the build's version $version"
grep -q '^\.TH LORENZ 1 @LORENZ_RELEASE_DATE@ "lorenz @PROJECT_VERSION@"' "$page" ||
	fail "$page: the .TH line does not take the day and the version from the build"
grep -qF '<release version="@PROJECT_VERSION@" date="@LORENZ_RELEASE_DATE@">' "$metainfo" ||
	fail "$metainfo: the release does not take the version and the day from the build"

# A version in a name or after "version", as the README writes them.
VERSIONED='lorenz[-_][0-9]+\.[0-9]+\.[0-9]+|version [0-9]+\.[0-9]+\.[0-9]+'
found=0
while IFS=: read -r doc line text; do
	[ "${text##*[-_ ]}" = "$version" ] || fail "$doc:$line: $text, the build's version is $version"
	found=$((found + 1))
done < <(grep -HnoE "$VERSIONED" "$@")
[ $found -gt 0 ] || fail "$*: no versioned file name"
read_by_scripts=$(cd "$source" && . scripts/lib/cm.sh && cm_project_version)
[ "$read_by_scripts" = "$version" ] || fail "scripts/lib/cm.sh reads version '$read_by_scripts', the build's is $version"
echo "version $version: the changelog's newest entry, taken by the manual page and the metainfo, and $found times in the guides"
