#!/usr/bin/env bash
# The Windows installer under Wine, each case in a fresh private prefix (a
# copy of one booted here), silent as deployment tools run it:
#   all_users     installed for all users; the installed program refuses
#                 r = 10 and shows its first frame pixel for pixel (the wine
#                 tests' own checks); lorenz-numbers.exe beside it prints
#                 the native NUMBERS' JSON at r = 28, digit for digit; the
#                 menu's starter keeps a refusal readable; shortcut and Apps
#                 & features entry; the silent uninstall returns only when
#                 nothing is left, lorenz-numbers.exe too
#   current_user  /CurrentUser: the user's own folder, Start menu and HKCU
#                 entry, nothing in Program Files or HKLM
#   user_files    a folder of the user's, same-named README.md included, is
#                 left alone: lorenz goes into its own folder inside it
#   running       a running lorenz.exe: uninstall and install fail, changing
#                 nothing, and succeed once it has ended
#   upgrade       an earlier version installed in a folder of its own is
#                 upgraded there: one folder, one entry, one shortcut
#   awkward_folders  folders whose names cmd reads specially, beside a
#                 folder of the user's named as their first word: installed
#                 and removed whole, the user's files byte for byte as before
#   foreign_folder   the uninstaller refuses a folder that is not the
#                 registered installation holding its marker
#   held_starter  the starter's console open: uninstall and upgrade change
#                 nothing, with status 2, and succeed once it is closed
#   unusable_folders  a folder that cannot be used is refused with status 2
#                 and nothing changed; one at the length limit installs
#   one_install   one installation per machine and user: the other mode's
#                 and an older version refused unless the switch says so
# Deployment tools' commands run through DEPLOY (tests/support/deploy.c),
# which hands Windows the line as it stands, or through cmd /c:
# VERSION and EARLIER_VERSION are the two installers' versions:
# tests/windows_installer_test.sh SETUP EARLIER_SETUP EXE WINE_TEST DEPLOY VERSION EARLIER_VERSION NUMBERS [CASE...]
set -euo pipefail
setup=$1 earlier=$2 exe=$3 wine_test=$4 deploy=$5 version=$6 earlier_version=$7 numbers=$8
shift 8
cases=${*:-all_users current_user user_files running upgrade awkward_folders foreign_folder held_starter unusable_folders one_install}
TEST=installer
. "$(dirname "$0")/support/installer.sh"

# lorenz.exe waiting at its prompt, so its file is in use: start_lorenz EXE
start_lorenz() {
	mkfifo "$top/in.$case"
	w "$1" <"$top/in.$case" >"$top/out.$case" 2>/dev/null &
	lorenz_pid=$!
	exec 3>"$top/in.$case"
	within_deadline grep -qsF "$LORENZ_PROMPT" "$top/out.$case" || fail "lorenz.exe did not start"
}
# Whether TEXT has appeared N times in $top/said.CASE.
said_times() { [ "$(grep -oF -- "$1" "$top/said.$case" | wc -l)" -ge "$2" ]; }
# Waits until TEXT has appeared N times in $top/said.CASE.
said() {
	within_deadline said_times "$1" "$2" ||
		fail "waited in vain for the starter to say \"$1\" ($2 times): $(cat "$top/said.$case")"
}
# Types LINE into descriptor 4 once TEXT has appeared N times in $top/said.CASE.
type_after() {
	said "$1" "$2"
	printf '%s\n' "$3" >&4
}
stop_lorenz() { echo 10 >&3; exec 3>&-; wait "$lorenz_pid" || true; }

all_users() {
	local dir="$c/Program Files/lorenz" link="$c/ProgramData/$PROGRAMS/lorenz.lnk" status=0 out want
	run_setup "$setup" /S /AllUsers || fail "the silent install gave status $?"
	for f in lorenz.exe lorenz-numbers.exe lorenz-start.cmd uninstall.exe README.txt LICENSE.txt install.ini; do
		[ -f "$dir/$f" ] || fail "no $f in Program Files/lorenz"
	done
	cmp -s "$exe" "$dir/lorenz.exe" || fail "the installed lorenz.exe is not the build's"
	out=$(w "$dir/lorenz-numbers.exe" --json 28 | tr -d '\r') || fail "lorenz-numbers.exe --json 28 gave status $?"
	[ "$out" = "$("$numbers" --json 28)" ] || fail "the installed lorenz-numbers.exe --json 28 differs from $(uname -m)'s: $out"

	out=$(w "$dir/lorenz.exe" 10) || status=$?
	[ $status -eq 1 ] && [ "$out" = "$LORENZ_REFUSAL" ] || fail "lorenz.exe 10: status $status, said: $out"
	LORENZ_EXE="$dir/lorenz.exe" "$wine_test" --gtest_brief=1 \
		--gtest_filter='Wine.RefusesOutOfRangeWithStatusOne:WineWindow.PromptedRShowsItsFirstFrameAndQEnds' ||
		fail "the installed program failed the wine tests"

	# From the menu: after a refusal the console stays, asks for another r
	# and runs lorenz with it; Enter alone closes it with the refusal's
	# status. Each answer is typed once its question is there, as a person
	# does (lorenz reads its input buffered).
	mkfifo "$top/typed.$case"
	w cmd /c 'C:\Program Files\lorenz\lorenz-start.cmd' <"$top/typed.$case" >"$top/said.$case" &
	local starter=$!
	exec 4>"$top/typed.$case"
	type_after "$LORENZ_PROMPT" 1 10
	type_after 'Another r (Enter closes this window): ' 1 150.5
	type_after 'Another r (Enter closes this window): ' 2 abc
	type_after 'Another r (Enter closes this window): ' 3 'x" & echo INJECTED & rem "'
	type_after 'Another r (Enter closes this window): ' 4 '10 & echo INJECTED'
	type_after 'Another r (Enter closes this window): ' 5 ''
	exec 4>&-
	status=0
	wait $starter || status=$?
	out=$(tr -d '\r' <"$top/said.$case")
	want="$LORENZ_PROMPT$LORENZ_REFUSAL
Another r (Enter closes this window): $LORENZ_REFUSAL
Another r (Enter closes this window): r must be a number

Another r (Enter closes this window): r must be a number

Another r (Enter closes this window): r must be a number

Another r (Enter closes this window): "
	[ "$out" = "$want" ] && [ $status -eq 1 ] || fail "the starter: status $status, said: $out"

	[ -f "$link" ] || fail "no Start-menu shortcut"
	grep -aqF 'C:\Program Files\lorenz\lorenz-start.cmd' "$link" || fail "the shortcut does not open the starter"
	strings -a -el "$link" | grep -qF 'C:\Program Files\lorenz\lorenz.exe' || fail "the shortcut has not the program's icon"
	while IFS='|' read -r name want; do
		[ "$(entry_value HKLM "$name")" = "$want" ] || fail "$name: $(entry_value HKLM "$name"), expected $want"
	done <<VALUES
DisplayName|lorenz
DisplayVersion|$version
VersionMajor|$(printf '0x%x' "${version%%.*}")
VersionMinor|$(minor=${version#*.}; printf '0x%x' "${minor%%.*}")
Publisher|the lorenz authors
DisplayIcon|C:\Program Files\lorenz\lorenz.exe,0
InstallLocation|C:\Program Files\lorenz
UninstallString|"C:\Program Files\lorenz\uninstall.exe"
VALUES
	[[ $(entry_value HKLM InstallDate) =~ ^20[0-9]{2}(0[1-9]|1[0-2])(0[1-9]|[12][0-9]|3[01])$ ]] ||
		fail "InstallDate: $(entry_value HKLM InstallDate)"
	local size kb
	size=$(entry_value HKLM EstimatedSize)
	kb=$((($(du -sb "$dir" | cut -f1) + 1023) / 1024))
	[ $((size)) -ge $((kb * 9 / 10)) ] && [ $((size)) -le $((kb * 11 / 10)) ] || fail "EstimatedSize $size KB for $kb KB"

	quiet_uninstall HKLM || fail "the silent uninstall gave status $?"
	# At once, with no waiting: the uninstall has ended when its command has.
	gone "$dir" HKLM "$link"
	no_copy_left
}

current_user() {
	local dir="$user_home/AppData/Local/Programs/lorenz" link="$user_home/AppData/Roaming/$PROGRAMS/lorenz.lnk" programs=no
	[ ! -e "$user_home/AppData/Local/Programs" ] || programs=yes
	run_setup "$setup" /S /CurrentUser || fail "the silent install gave status $?"
	[ -f "$dir/lorenz.exe" ] && [ -f "$dir/uninstall.exe" ] || fail "not in the user's programs folder"
	[ ! -e "$c/Program Files/lorenz" ] || fail "files in Program Files"
	[ -f "$link" ] || fail "no shortcut in the user's Start menu"
	[ ! -e "$c/ProgramData/$PROGRAMS/lorenz.lnk" ] || fail "a shortcut in everyone's Start menu"
	[ "$(entry_value HKCU DisplayName)" = lorenz ] || fail "no entry under HKCU"
	! has_entry HKLM || fail "an entry under HKLM"
	[ "$(entry_value HKCU InstallLocation)" = "C:\\users\\$(basename "$user_home")\\AppData\\Local\\Programs\\lorenz" ] ||
		fail "InstallLocation: $(entry_value HKCU InstallLocation)"
	quiet_uninstall HKCU cmd || fail "the silent uninstall through cmd gave status $?"
	gone "$dir" HKCU "$link"
	# The programs folder, which the install made, goes once empty.
	[ $programs = yes ] || [ ! -e "$user_home/AppData/Local/Programs" ] || fail "the empty Programs folder is left"
	no_copy_left
}

user_files() {
	local tools="$c/Tools" link="$c/ProgramData/$PROGRAMS/lorenz.lnk"
	mkdir -p "$tools"
	echo "my own notes" >"$tools/README.md"
	echo "my own list" >"$tools/list.txt"
	run_setup "$setup" /S '/D=C:\Tools' || fail "the silent install gave status $?"
	[ "$(cat "$tools/README.md")" = "my own notes" ] || fail "the user's README.md was overwritten"
	[ -f "$tools/lorenz/lorenz.exe" ] && [ ! -e "$tools/lorenz.exe" ] || fail "not in a folder of its own: $(ls "$tools")"
	[ "$(entry_value HKLM InstallLocation)" = 'C:\Tools\lorenz' ] || fail "InstallLocation: $(entry_value HKLM InstallLocation)"
	quiet_uninstall HKLM || fail "the silent uninstall gave status $?"
	gone "$tools/lorenz" HKLM "$link"
	[ "$(cat "$tools/README.md")" = "my own notes" ] && [ "$(cat "$tools/list.txt")" = "my own list" ] ||
		fail "the user's files were touched: $(ls -A "$tools")"

	# Where even that folder holds the user's files, it refuses and changes nothing.
	mkdir "$tools/lorenz" && echo "mine too" >"$tools/lorenz/README.md"
	! run_setup "$setup" /S '/D=C:\Tools' || fail "the install into the user's lorenz folder succeeded"
	[ "$(ls -A "$tools/lorenz")" = README.md ] && [ "$(cat "$tools/lorenz/README.md")" = "mine too" ] ||
		fail "the refused install touched the user's folder"
	! has_entry HKLM || fail "the refused install made an entry"
}

running() {
	local dir="$c/Program Files/lorenz" link="$c/ProgramData/$PROGRAMS/lorenz.lnk" before
	run_setup "$earlier" /S || fail "the earlier version's install gave status $?"
	before=$(cd "$dir" && md5sum ./*)
	start_lorenz "$dir/lorenz.exe"
	! quiet_uninstall HKLM || fail "the silent uninstall succeeded while lorenz ran"
	[ "$(cd "$dir" && md5sum ./*)" = "$before" ] || fail "the failed uninstall changed files"
	[ -f "$link" ] && has_entry HKLM || fail "the failed uninstall removed the shortcut or the entry"
	! run_setup "$setup" /S || fail "the silent install succeeded while lorenz ran"
	[ "$(cd "$dir" && md5sum ./*)" = "$before" ] || fail "the failed install changed files"
	[ "$(entry_value HKLM DisplayVersion)" = "$earlier_version" ] || fail "the failed install changed the entry"
	stop_lorenz
	run_setup "$setup" /S || fail "the install after lorenz ended gave status $?"
	[ "$(entry_value HKLM DisplayVersion)" = "$version" ] || fail "not upgraded once lorenz ended"
	quiet_uninstall HKLM || fail "the silent uninstall after lorenz ended gave status $?"
	gone "$dir" HKLM "$link"
}

upgrade() {
	local dir="$c/Tools/lorenz" link="$c/ProgramData/$PROGRAMS/lorenz.lnk"
	run_setup "$earlier" /S '/D=C:\Tools\lorenz' || fail "the earlier version's install gave status $?"
	[ "$(entry_value HKLM DisplayVersion)" = "$earlier_version" ] || fail "the earlier version is not $earlier_version"
	run_setup "$setup" /S || fail "the upgrade gave status $?"
	[ "$(entry_value HKLM DisplayVersion)" = "$version" ] || fail "DisplayVersion after the upgrade: $(entry_value HKLM DisplayVersion)"
	[ "$(entry_value HKLM InstallLocation)" = 'C:\Tools\lorenz' ] || fail "InstallLocation: $(entry_value HKLM InstallLocation)"
	cmp -s "$exe" "$dir/lorenz.exe" || fail "the upgrade did not replace lorenz.exe in its folder"
	[ ! -e "$c/Program Files/lorenz" ] || fail "a second copy in Program Files"
	# A repair: the same version again, in the same place.
	run_setup "$setup" /S || fail "the reinstall gave status $?"
	[ ! -e "$c/Program Files/lorenz" ] && [ -f "$dir/lorenz.exe" ] || fail "the reinstall went elsewhere"
	[ "$(find "$c" -name 'lorenz.lnk' | wc -l)" -eq 1 ] || fail "shortcuts: $(find "$c" -name 'lorenz.lnk')"
	! has_entry HKCU || fail "a second entry under HKCU"
	quiet_uninstall HKLM || fail "the silent uninstall gave status $?"
	gone "$dir" HKLM "$link"
}

# Folders of names that cmd reads specially, each beside a folder of the
# user's named as its first word (what cmd once made of such a line), with a
# README.md, a LICENSE.txt and homework of its own: each installed for the
# mode and removed by the quiet uninstall as it stands or through cmd; the
# folder the install made goes, the user's files stay byte for byte.
awkward_folders() {
	local public=$c/users/Public name mine mode how root before dir
	while IFS='|' read -r name mine mode how; do
		mkdir -p "$public/$mine"
		printf 'my notes on %s\n' "$name" >"$public/$mine/README.md"
		printf 'my licence\r\n' >"$public/$mine/LICENSE.txt"
		head -c 3000 /dev/urandom >"$public/$mine/homework.txt"
		before=$(sums "$public")
		dir=$public/$name/lorenz
		deploy "\"$(setup_path)\" /S /$mode /D=C:\\users\\Public\\$name\\lorenz" ||
			fail "$name: the install gave status $?"
		root=HKCU
		[ "$mode" = CurrentUser ] || root=HKLM
		[ -f "$dir/lorenz.exe" ] && [ -f "$dir/uninstall.exe" ] || fail "$name: not installed in its folder: $(ls -A "$public")"
		has_entry $root || fail "$name: no entry under $root"
		quiet_uninstall $root $how || fail "$name: the quiet uninstall ($how) gave status $?"
		[ ! -e "$public/$name" ] || fail "$name: left: $(find "$public/$name")"
		! has_entry $root || fail "$name: the entry is left"
		[ -z "$(find "$c" -name lorenz.lnk)" ] || fail "$name: the shortcut is left"
		[ "$(sums "$public")" = "$before" ] || fail "$name: the user's files changed: $(diff <(echo "$before") <(sums "$public"))"
		no_copy_left
		echo "  $name ($mode, ${how:-as it stands}): installed and removed, $mine untouched"
	done <<'FOLDERS'
Maths & Science|Maths|CurrentUser|cmd
Zoë's Tools|Zoë's|AllUsers|
50% off|50|CurrentUser|cmd
Tom^Jerry|Tom|AllUsers|cmd
Wow! Games|Wow!|CurrentUser|cmd
Apps (x86) & more|Apps|AllUsers|
Школа (2)|Школа|CurrentUser|cmd
FOLDERS
}

# The uninstaller of an install beside the user's folder, given the user's
# folder (as cmd once cut the line at &), a copy of the install elsewhere,
# or its own folder without its marker: status 2 and nothing removed.
foreign_folder() {
	local public=$c/users/Public dir before mine
	dir="$public/Maths & Science/lorenz"
	mkdir -p "$public/Maths" && printf 'my own\n' >"$public/Maths/README.md"
	deploy "\"$(setup_path)\" /S /CurrentUser /D=C:\\users\\Public\\Maths & Science\\lorenz" || fail "the install gave status $?"
	cp -r "$dir" "$c/copy"
	before=$(sums "$public")
	! deploy '"C:\users\Public\Maths & Science\lorenz\uninstall.exe" /S _?=C:\users\Public\Maths' ||
		fail "the uninstaller removed the user's folder"
	! deploy '"C:\copy\uninstall.exe" /S _?=C:\copy' || fail "the uninstaller removed a copy of the install"
	[ -f "$c/copy/lorenz.exe" ] || fail "the copy was touched"
	mv "$dir/install.ini" "$c/marker"
	! quiet_uninstall HKCU || fail "the quiet uninstall ran without the marker"
	mv "$c/marker" "$dir/install.ini"
	[ "$(sums "$public")" = "$before" ] || fail "a refused uninstall changed files: $(diff <(echo "$before") <(sums "$public"))"
	has_entry HKCU || fail "a refused uninstall removed the entry"
	quiet_uninstall HKCU cmd || fail "the quiet uninstall gave status $?"
	[ ! -e "$public/Maths & Science" ] && [ "$(cat "$public/Maths/README.md")" = "my own" ] ||
		fail "after the uninstall: $(ls -A "$public" "$public/Maths")"
}

# The starter's console waiting for another r holds its file: the quiet
# uninstall and an upgrade refuse with status 2 and change nothing; once it
# is closed, both go through.
held_starter() {
	local dir="$c/Program Files/lorenz" link="$c/ProgramData/$PROGRAMS/lorenz.lnk" before starter
	run_setup "$earlier" /S || fail "the install gave status $?"
	before=$(sums "$dir")
	mkfifo "$top/typed.$case"
	w cmd /c 'C:\Program Files\lorenz\lorenz-start.cmd' <"$top/typed.$case" >"$top/said.$case" &
	starter=$!
	exec 4>"$top/typed.$case"
	type_after "$LORENZ_PROMPT" 1 10
	said 'Another r (Enter closes this window): ' 1
	status=0
	quiet_uninstall HKLM || status=$?
	[ $status -eq 2 ] || fail "the quiet uninstall with the starter open gave status $status"
	[ "$(sums "$dir")" = "$before" ] && [ -f "$link" ] && has_entry HKLM || fail "the refused uninstall changed something"
	status=0
	run_setup "$setup" /S || status=$?
	[ $status -eq 2 ] || fail "the upgrade with the starter open gave status $status"
	[ "$(sums "$dir")" = "$before" ] && [ "$(entry_value HKLM DisplayVersion)" = "$earlier_version" ] || fail "the refused upgrade changed something"
	printf '\n' >&4
	exec 4>&-
	wait $starter || true
	run_setup "$setup" /S || fail "the upgrade after the starter closed gave status $?"
	quiet_uninstall HKLM || fail "the quiet uninstall after the starter closed gave status $?"
	gone "$dir" HKLM "$link"
}

# Folders that cannot be used: status 2, no file, shortcut or entry made;
# the longest folder that can is used, and removed again.
unusable_folders() {
	local folder want before status long as
	printf 'not a folder\n' >"$c/afile"
	as=$(printf 'a%.0s' $(seq 120))
	long=C:\\$as\\$(printf 'b%.0s' $(seq 118))
	before=$(sums "$c/users" ; sums "$c/ProgramData"; sums "$c/Program Files")
	while IFS='|' read -r folder want; do
		folder=${folder//LONG/$long}
		status=0
		deploy "\"$(setup_path)\" /S /CurrentUser /D=$folder" || status=$?
		[ $status -eq "$want" ] || fail "/D=$folder: status $status, expected $want"
		if [ "$want" = 0 ]; then
			[ ${#folder} -eq 242 ] && has_entry HKCU || fail "the install at the limit"
			quiet_uninstall HKCU || fail "the uninstall at the limit gave status $?"
		fi
		! has_entry HKCU && ! has_entry HKLM || fail "/D=$folder: an entry"
		[ "$(sums "$c/users" ; sums "$c/ProgramData"; sums "$c/Program Files")" = "$before" ] || fail "/D=$folder: files changed"
		[ ! -e "$c/$as" ] || fail "/D=$folder: folders made"
		echo "  /D=${folder:0:40}: status $status"
	done <<'FOLDERS'
Q:\lorenz|2
lorenzhere|2
LONGb|2
C:\afile\lorenz|2
C:\a%PATH%b\lorenz|2
LONG|0
FOLDERS
}

# One installation per machine and user: for everyone over the user's own
# (or the reverse) is refused with status 2 and nothing changed unless
# /ReplaceOther, which removes the other first; an older version over a
# newer one likewise unless /AllowOlder.
one_install() {
	local mine="$user_home/AppData/Local/Programs/lorenz" everyone="$c/Program Files/lorenz" before status
	local mine_link="$user_home/AppData/Roaming/$PROGRAMS/lorenz.lnk" everyone_link="$c/ProgramData/$PROGRAMS/lorenz.lnk"
	run_setup "$setup" /S /CurrentUser || fail "the install for the user gave status $?"
	before=$(sums "$mine")
	while IFS='|' read -r command want; do
		status=0
		run_setup $command || status=$?
		[ $status -eq "$want" ] || fail "$command: status $status, expected $want"
		[ "$(sums "$mine")" = "$before" ] && has_entry HKCU && ! has_entry HKLM && [ ! -e "$everyone" ] ||
			fail "the refused $command changed something"
	done <<COMMANDS
$setup /S /AllUsers|2
$earlier /S /CurrentUser|2
COMMANDS
	run_setup "$setup" /S /AllUsers /ReplaceOther || fail "/AllUsers /ReplaceOther gave status $?"
	[ -f "$everyone/lorenz.exe" ] && has_entry HKLM && [ -f "$everyone_link" ] || fail "not installed for everyone"
	! has_entry HKCU && [ ! -e "$mine" ] && [ ! -e "$mine_link" ] || fail "the user's own installation is left"
	status=0
	run_setup "$setup" /S /CurrentUser || status=$?
	[ $status -eq 2 ] && ! has_entry HKCU && [ ! -e "$mine" ] || fail "the user's install over everyone's: status $status"
	run_setup "$earlier" /S /AllowOlder || fail "/AllowOlder gave status $?"
	[ "$(entry_value HKLM DisplayVersion)" = "$earlier_version" ] || fail "/AllowOlder did not install $earlier_version"
	quiet_uninstall HKLM || fail "the silent uninstall gave status $?"
	gone "$everyone" HKLM "$everyone_link"
}

run_cases $cases
