#!/usr/bin/env bash
# The software centre's entry made for a published project (LORENZ_URL):
# it passes appstreamcli strictly, links the home page and shows the
# README's pictures from there, each one a picture that docs/ has; its
# release is the version, on the day of the changelog's newest entry; each
# language of data/languages.txt has every preset's line as its catalogue
# words it (data/i18n/) and a caption for every picture:
# tests/metainfo_test.sh METAINFO_CMAKE VERSION DOCS_DIR CHANGELOG
set -euo pipefail
script=$1 version=$2 docs=$3 changelog=$4
fail() { echo "metainfo: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
url=https://lorenz.example.org/pages
out=$work/org.example.lorenz.metainfo.xml
cmake -DLORENZ_URL=$url -DVERSION="$version" -DOUT="$out" -P "$script"
report=$(appstreamcli validate --no-net --strict --pedantic "$out" 2>&1) || fail "$report"
grep -qF "<url type=\"homepage\">$url/</url>" "$out" || fail "no home page"
day=$(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F)
grep -qF "<release version=\"$version\" date=\"$day\">" "$out" || fail "no release $version of $day"
shots=$(sed -n "s|.*<image>$url/docs/\(.*\)</image>.*|\1|p" "$out")
[ "$(wc -l <<<"$shots")" -ge 3 ] || fail "screenshots: $shots"
for shot in $shots; do
	[ -f "$docs/$shot" ] || fail "a screenshot that docs/ lacks: $shot"
done
data=$(dirname "$script")/../data
presets=$(grep -v '^#' "$data/presets.txt")
while IFS=$'\t' read -r r line; do
	grep -qF "<li>r = $r: $line</li>" "$out" || fail "the preset $r is not listed as data/presets.txt has it"
done <<<"$presets"
while read -r code locale _; do
	[ "$code" != en ] || continue
	while IFS=$'\t' read -r r _; do
		line=$(cmake -DLORENZ_TEXT="$code:preset-${r//./-}" -P "$data/../cmake/catalogue.cmake")
		[ -n "$line" ] && grep -qF "<li xml:lang=\"$locale\">r = $r: $line</li>" "$out" ||
			fail "the preset $r is not listed in $locale as data/i18n/$code.ftl has it"
	done <<<"$presets"
	captions=$(grep -c "<caption xml:lang=\"$locale\">" "$out" || true)
	[ "$captions" -eq "$(wc -l <<<"$shots")" ] || fail "$captions captions in $locale for $(wc -l <<<"$shots") pictures"
done < <(grep -v '^#' "$data/languages.txt")
echo "valid, with the presets, the home page and $(wc -l <<<"$shots") of the README's pictures, in every language"
