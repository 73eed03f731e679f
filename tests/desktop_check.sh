#!/usr/bin/env bash
# The menu entry, its icons and the software centre's entry as installed
# under a prefix: a valid menu entry (no error or warning) that starts lorenz
# with its icon, through the installed script lorenz-start, which keeps the
# terminal open after a refused r; the icon at each size; metainfo that
# appstreamcli passes strictly, launching that entry. With --run, for an
# install made with --prefix PREFIX, the entry's command too, as a menu
# starts it, with PREFIX/bin first on the PATH: after a refused r it asks
# for another and runs lorenz with it; Enter alone ends it with the refusal's
# status. Both entries speak every language of data/languages.txt: the menu
# entry's name, generic name, comment and keywords are each catalogue's
# (data/i18n/, as the Fluent library reads them: cmake/texts.cmake), and the software centre's entry translates each of its
# texts: tests/desktop_check.sh PREFIX [--run]
set -euo pipefail
prefix=$1 run=${2:-}
entry=$prefix/share/applications/lorenz.desktop
data=$(dirname "$0")/../data
fail() { echo "$*" >&2; exit 1; }
# A message of a catalogue as the Fluent library reads it (cmake/texts.cmake):
# catalogue_text CODE ID
catalogue_text() { cmake -DLORENZ_TEXT="$1:$2" -P "$data/../cmake/catalogue.cmake"; }
# The languages but English, as "code locale" lines.
translations() { grep -v '^#' "$data/languages.txt" | awk '$1 != "en" { print $1, $2 }'; }
# The arguments of an entry's Exec into args, unescaped as desktops read
# them: first \\ in the string, then the quoting, whose rules are those of
# a shell's double quotes: desktop_exec ENTRY
desktop_exec() {
	local line
	line=$(sed -n 's/^Exec=//p' "$1" | sed 's/\\\\/\\/g')
	eval "args=($line)"
}
report=$(desktop-file-validate "$entry" 2>&1) || fail "$entry: $report"
! grep -q 'error:\|warning:' <<<"$report" || fail "$entry: $report"
grep -qx 'Icon=lorenz' "$entry" || fail "$entry: Icon"
while read -r code locale; do
	for key_id in Name:desktop-name GenericName:desktop-generic-name Comment:desktop-comment Keywords:desktop-keywords; do
		key=${key_id%%:*} id=${key_id#*:}
		text=$(catalogue_text "$code" "$id")
		[ -n "$text" ] || fail "data/i18n/$code.ftl: no $id"
		text=${text//\\/\\\\}
		text=${text//$'\n'/\\n}
		grep -qxF "$key[$locale]=$text" "$entry" || fail "$entry: no $key[$locale]=$text"
	done
done < <(translations)
desktop_exec "$entry"
start=libexec/lorenz/lorenz-start
[ ${#args[@]} -eq 1 ] && [[ ${args[0]} == /*/$start ]] && [ -x "$prefix/$start" ] ||
	fail "$entry: Exec does not start the installed $start: ${args[*]}"
if [ "$run" = --run ]; then
	[ "${args[0]}" = "$prefix/$start" ] || fail "$entry: Exec is not under $prefix: ${args[0]}"
	# In a terminal, as a menu starts it (script gives it one): two refused
	# values typed, then Enter alone.
	status=0
	out=$(printf '10\nabc\n\n' | DISPLAY= PATH="$prefix/bin:$PATH" script -qec "$(printf '%q ' "${args[@]}")" /dev/null) ||
		status=$?
	count() { grep -oF -- "$1" <<<"$out" | wc -l; }
	[ "$(count 'Input parameter r')" -eq 1 ] && [ "$(count 'r must be 20<r<150')" -eq 2 ] &&
		[ "$(count 'Another r (Enter closes this window): ')" -eq 2 ] && [ $status -eq 1 ] ||
		fail "the menu's command: status $status, said: $out"
fi
for size in 16 22 24 32 48 64 128 192 256 512; do
	icon=$prefix/share/icons/hicolor/${size}x${size}/apps/lorenz.png
	grep -q "PNG image data, $size x $size" <<<"$(file "$icon")" || fail "no $size-pixel icon: $icon"
done
metainfo=$prefix/share/metainfo/org.example.lorenz.metainfo.xml
report=$(appstreamcli validate --no-net --strict --pedantic "$metainfo" 2>&1) || fail "$metainfo: $report"
grep -q '<launchable type="desktop-id">lorenz.desktop</launchable>' "$metainfo" || fail "$metainfo: no launchable lorenz.desktop"
# As many of each text in each language as in English (the release's
# notes stay English); keywords, a language's own list, at least one.
component=$(sed '/<releases>/,/<\/releases>/d' "$metainfo")
count() { grep -c -- "$1" <<<"$component" || true; }
while read -r code locale; do
	for tag in name summary p li keyword; do
		english=$(count "<$tag>") translated=$(count "<$tag xml:lang=\"$locale\">")
		[ "$translated" -ge 1 ] && { [ "$translated" -eq "$english" ] || [ "$tag" = keyword ]; } ||
			fail "$metainfo: $translated of the $english <$tag> in $locale"
	done
done < <(translations)
