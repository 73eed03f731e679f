#!/usr/bin/env bash
# Writes cmake/texts.cmake anew from the catalogues, data/i18n/: the menu
# entry's, the software centre's and the installer's texts in every
# language, as the Fluent library reads them (web/build/texts.mjs), for the
# builds that have no node. Run it after changing a catalogue; the web
# tests check that it was: scripts/texts.sh
set -euo pipefail
cd "$(dirname "$0")/.."
for lib in packages apt cm args web; do . "scripts/lib/$lib.sh"; done
[ $# -eq 0 ] || args_usage "scripts/texts.sh, with no arguments"
web_need_esbuild
node web/build/texts.mjs data/i18n cmake/texts.cmake
echo "cmake/texts.cmake"
