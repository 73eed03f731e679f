#!/usr/bin/env bash
# The version is set once, in CMakeLists.txt's project(); the changelog's
# newest entry must carry it, and the manual page must take it from the
# build and bear that entry's date:
# version_test.sh VERSION CHANGELOG MANUAL_PAGE.in
set -euo pipefail
version=$1 changelog=$2 page=$3
fail() { echo "$*" >&2; exit 1; }

logged=$(dpkg-parsechangelog -l "$changelog" -S Version)
[ "$logged" = "$version" ] || fail "$changelog: newest entry $logged, the build's version $version"
day=$(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F)
read -r th name section date footer < <(grep -m1 '^\.TH ' "$page") || fail "$page: no .TH line"
[ "$date" = "$day" ] || fail "$page: dated $date, the changelog's newest entry $day"
grep -q '^\.TH .*"lorenz @PROJECT_VERSION@"' "$page" || fail "$page: the version is not the build's (@PROJECT_VERSION@)"
echo "version $version: the changelog's newest entry, the manual page dated $day"
