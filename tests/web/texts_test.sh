#!/usr/bin/env bash
# The desktops' and the installer's texts, which the Fluent library reads
# from the catalogues (web/build/texts.mjs): cmake/texts.cmake is what the
# catalogues give, and a catalogue with multiline patterns and select
# expressions (texts/) gives the menu entry's, the software centre's and
# the installer's texts as the page would show them:
# tests/web/texts_test.sh SOURCE_DIR VERSION
set -euo pipefail
src=$1 version=$2
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "texts: $*" >&2; exit 1; }

node "$src/web/build/texts.mjs" "$src/data/i18n" "$work/texts.cmake"
cmp -s "$work/texts.cmake" "$src/cmake/texts.cmake" ||
	fail "cmake/texts.cmake is not what data/i18n/ gives: scripts/texts.sh writes it anew"

node "$src/web/build/texts.mjs" "$here/texts" "$work/fixture.cmake"
key() { cmake -DLORENZ_TEXTS="$work/fixture.cmake" -DKEY="$1" -DID="$2" -P "$src/linux/translations.cmake"; }
# The entry's line, its translations, and the words that must be there.
cases=(
	Comment desktop-comment 'Comment=Draw an orbit of the Lorenz equations\nand turn it with the arrow keys
Comment[de]=Zeichnet eine Bahn der Lorenz-Gleichungen\nund dreht sie mit den Pfeiltasten'
	GenericName desktop-generic-name 'GenericName=Chaos viewers
GenericName[de]=Chaos-Betrachter'
	Keywords desktop-keywords 'Keywords=chaos;attractor;'
)
for ((i = 0; i < ${#cases[@]}; i += 3)); do
	got=$(key "${cases[i]}" "${cases[i + 1]}")
	[ "$got" = "${cases[i + 2]}" ] || fail "${cases[i]}: $got"
done
cmake -DLORENZ_TEXTS="$work/fixture.cmake" -DVERSION="$version" -DOUT="$work/metainfo.xml" -P "$src/linux/metainfo.cmake"
for words in '<summary>Draw an orbit of the Lorenz equations
and turn it with the arrow keys</summary>' '<summary xml:lang="de">Zeichnet eine Bahn der Lorenz-Gleichungen
und dreht sie mit den Pfeiltasten</summary>' '<p>About &amp; more</p>' \
	'<p>It starts in a terminal, which asks for r.</p>'; do
	grep -qzF -- "$words" "$work/metainfo.xml" || fail "the metainfo has no $words"
done
cat >"$work/installer.cmake" <<SCRIPT
include("$src/windows/installer_languages.cmake")
lorenz_installer_languages("$work/languages.nsh")
SCRIPT
cmake -DLORENZ_TEXTS="$work/fixture.cmake" -P "$work/installer.cmake"
for words in 'LangString installer_run ${LANG_ENGLISH} "Run ${NAME}$\r$\nnow"' \
	'LangString installer_run ${LANG_GERMAN} "${NAME} starten"' 'LangString installer_run ${LANG_FRENCH} "Run ${NAME}$\r$\nnow"'; do
	grep -qxF -- "$words" "$work/languages.nsh" || fail "the installer's script has no $words"
done
echo "cmake/texts.cmake is the catalogues'; multiline patterns and select expressions give the desktops' and the installer's texts"
