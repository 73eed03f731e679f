#!/usr/bin/env bash
# The program's keys, view limits, start view and refusal (LORENZ_REFUSAL),
# where prose repeats them and no build writes them in: each copy names the
# keys it lists and states the limits, the start view and the refusal as
# the program's header has them (read by cmake/facts.cmake); the manual page,
# the Windows readme and the page take theirs, and r's limits, from the
# build. Text is compared with its line breaks and runs of spaces as one
# space, so that a phrase may wrap:
# facts_test.sh THMAX PHMAX ITH0 IPH0 README PAGE_GUIDE WINDOWS_README.in MANUAL_PAGE.in PACKAGE_CMAKE METAINFO_ENGLISH PAGE_HTML
# (METAINFO_ENGLISH: data/i18n/en.ftl, where the metainfo's and the page's
# English is)
set -euo pipefail
thmax=$1 phmax=$2 ith0=$3 iph0=$4 readme=$5 guide=$6 windows=$7 manual=$8 package=$9 metainfo=${10} page=${11}
fail() { echo "$*" >&2; exit 1; }

# FILE, the fact, and the words that state it there.
cases=(
	"$readme" "the keys Left, Right" "| Left, Right |"
	"$readme" "the keys Up, Down" "| Up, Down |"
	"$readme" "the keys R, r" "| R or r |"
	"$readme" "the keys Esc, Q, q" "| Esc, Q or q |"
	"$readme" "PHMAX=$phmax" "azimuth up to $phmax, down to -$phmax"
	"$readme" "THMAX=$thmax" "straight down the z axis ($thmax)"
	"$guide" "PHMAX=$phmax, THMAX=$thmax" "the azimuth, -$phmax to $phmax, el the elevation, 0 to $thmax"
	"$guide" "IPH0=$iph0, ITH0=$ith0" "$iph0 and $ith0 are the"
	"$readme" "the refusal" "$LORENZ_REFUSAL"
	"$windows" "the refusal from the build" "says \"@LORENZ_REFUSAL@\""
	"$windows" "RLO, RHI from the build" "asks for r: @LORENZ_RLO@ to @LORENZ_RHI@,"
	"$windows" "the keys Left, Right" "Left, Right turn the view"
	"$windows" "the keys Up, Down" "Up, Down tilt it"
	"$windows" "the keys R, r" "R or r a new orbit"
	"$windows" "the keys Esc, Q, q" "Esc, Q or q quit"
	"$manual" "the key Left" ".TP .B Left turns"
	"$manual" "the key Right" ".TP .B Right turns"
	"$manual" "the key Up" ".TP .B Up tilts"
	"$manual" "the key Down" ".TP .B Down tilts"
	"$manual" "the keys R, r" '.BR R ", " r'
	"$manual" "the keys Esc, Q, q" '.BR Esc ", " Q ", " q'
	"$manual" "PHMAX from the build" 'up to @LORENZ_PHMAX@). .TP .B Right turns it the other way (the azimuth falls, down to \-@LORENZ_PHMAX@)'
	"$manual" "THMAX from the build" "(elevation @LORENZ_THMAX@)"
	"$manual" "RLO, RHI from the build" "Values from @LORENZ_RLO@ to @LORENZ_RHI@, both included"
	"$manual" "ITH0, IPH0 from the build" "elevation of @LORENZ_ITH0@ and an azimuth of @LORENZ_IPH0@"
	"$package" "the arrow keys" "The arrow keys turn"
	"$package" "the key R" "R draws a new orbit"
	"$metainfo" "the arrow keys" "the arrow keys turn"
	"$metainfo" "the key R" "R draws a new orbit"
	"$page" "the keys Left, Right" "\"help-keys-turn\">Left, Right: turn"
	"$page" "the keys Up, Down" "\"help-keys-tilt\">Up, Down: tilt"
	"$page" "the keys R, r" "\"help-keys-new\">R or r:"
	"$page" "the keys Esc, Q, q" "\"help-keys-end\">Esc, Q or q:"
	"$page" "PHMAX from the build" "azimuth &minus;@LORENZ_PHMAX@ to @LORENZ_PHMAX@"
	"$page" "THMAX from the build" "elevation 0 to @LORENZ_THMAX@"
	"$page" "IPH0, ITH0 from the build" "az=@LORENZ_IPH0@&amp;el=@LORENZ_ITH0@"
	"$metainfo" "the page's keys Left, Right" "help-keys-turn = Left, Right: turn"
	"$metainfo" "the page's keys Up, Down" "help-keys-tilt = Up, Down: tilt"
	"$metainfo" "the page's keys R, r" "help-keys-new = R or r:"
	"$metainfo" "the page's keys Esc, Q, q" "help-keys-end = Esc, Q or q:"
	"$metainfo" "the page's PHMAX from the build" "azimuth −{ \$phmax } to { \$phmax }"
	"$metainfo" "the page's THMAX from the build" "elevation 0 to { \$thmax }"
	"$metainfo" "the page's IPH0, ITH0 from the build" "az={ \$iph0 }&el={ \$ith0 }"
)
for ((i = 0; i < ${#cases[@]}; i += 3)); do
	file=${cases[i]} fact=${cases[i + 1]} words=${cases[i + 2]}
	tr -s ' \t\n' '   ' <"$file" | grep -qF -- "$words" || fail "$file: does not state $fact (\"$words\")"
done
echo "$((${#cases[@]} / 3)) statements of the keys, limits and start view as the program has them"
