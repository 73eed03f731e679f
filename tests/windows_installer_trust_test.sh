#!/usr/bin/env bash
# The Windows installer under Wine trusting nothing that a user can
# change, each case in a fresh private prefix, as a careful administrator
# tries it: the user's files and both Apps & features entries listed with
# their checksums before and after each step.
#   stale_entry       the registered folder deleted by hand and made again
#                     by the user, with files of the installation's names:
#                     install and uninstall refuse, naming them, and change
#                     nothing; likewise an entry pointed at such a folder
#   user_command      a per-user entry's command is never run by the
#                     installer for all users: a stale entry is cleared, a
#                     real installation removed by its marker
#   interrupted       an install killed half-way is completed by the next,
#                     never nested, and the uninstall leaves nothing
#   two_installers    two installs at once, several times: one installs,
#                     the other refuses or repairs; never a second copy
#   moved             a reinstall elsewhere moves the installation; the same
#                     folder by another name (., .., a mapped drive) is
#                     upgraded in place
#   switches          unknown, misplaced and contradictory switches refused
#                     with the list of switches, nothing installed; /? lists
#                     them with status 0
#   empty_folder      a user's empty folder installed into is left after
#                     the uninstall
#   names_outside     a user's own Start-menu lorenz.lnk refuses the install;
#                     a user's files named as the uninstaller's old copy stay
#   folder_gone       the folder deleted by hand: the quiet uninstall removes
#                     the entry and the shortcut, status 0, and says so
#   in_place          the uninstaller run from its own folder (_?=) refuses
#                     and changes nothing; its /? lists its switches
#   languages         in each language of DATA/languages.txt as Windows'
#                     own (Wine's, from the locale), a folder that is no
#                     whole path is refused in that language's words, its
#                     catalogue's (DATA/i18n/), or English's where it has none
# Deployment tools' commands run through DEPLOY (tests/support/deploy.c):
# tests/windows_installer_trust_test.sh SETUP DEPLOY DATA [CASE...]
set -euo pipefail
setup=$1 deploy=$2 data=$3
shift 3
cases=${*:-stale_entry user_command interrupted two_installers moved switches empty_folder names_outside folder_gone in_place languages}
TEST="installer's trust"
. "$(dirname "$0")/support/installer.sh"

everyone_dir() { echo "$c/Program Files/lorenz"; }
everyone_link() { echo "$c/ProgramData/$PROGRAMS/lorenz.lnk"; }
# The step STEP... gives status WANT and changes nothing of DIR's files nor
# the entries: unchanged DIR WANT STEP...
unchanged() {
	local dir=$1 want=$2 before status=0
	shift 2
	before=$(state "$dir")
	"$@" >"$top/said" 2>&1 || status=$?
	[ $status -eq "$want" ] || fail "$*: status $status, expected $want; said: $(cat "$top/said")"
	[ "$(state "$dir")" = "$before" ] || fail "$* changed: $(diff <(echo "$before") <(state "$dir"))"
}
said() { grep -qF -- "$1" "$top/said" || fail "did not say \"$1\": $(cat "$top/said")"; }
# The user's own files of the installation's names, and one more.
users_files() {
	mkdir -p "$1"
	local f
	for f in README.txt LICENSE.txt lorenz.exe report.docx; do head -c 3000 /dev/urandom >"$1/$f"; done
}

stale_entry() {
	local data=$c/Data/lorenz
	run_setup "$setup" /S /CurrentUser '/D=C:\Data\lorenz' || fail "the install gave status $?"
	rm -rf "$data"
	users_files "$data"
	unchanged "$c/Data" 2 run_setup "$setup" /S /CurrentUser
	said "lorenz.exe, README.txt, LICENSE.txt"
	unchanged "$c/Data" 2 quiet_uninstall HKCU
	unchanged "$c/Data" 2 quiet_uninstall HKCU cmd

	# An installation whose entry is turned to a folder of the user's.
	case=stale_entry_location
	fresh_prefix
	data=$c/Data/lorenz
	run_setup "$setup" /S /CurrentUser || fail "the install gave status $?"
	users_files "$data"
	w reg add "HKCU\\$KEY" /v InstallLocation /d 'C:\Data\lorenz' /f >/dev/null
	unchanged "$c/Data" 2 run_setup "$setup" /S /CurrentUser
	said "no installation of lorenz"
	unchanged "$c/Data" 2 quiet_uninstall HKCU
}

user_command() {
	local mine="$user_home/AppData/Local/Programs/lorenz" planted='cmd /c echo ran> C:\planted.txt'
	w reg add "HKCU\\$KEY" /v InstallLocation /d 'C:\nowhere' /f >/dev/null
	w reg add "HKCU\\$KEY" /v QuietUninstallString /d "$planted" /f >/dev/null
	run_setup "$setup" /S /AllUsers /ReplaceOther || fail "over a stale entry for the user: status $?"
	[ ! -e "$c/planted.txt" ] || fail "the user's command ran"
	has_entry HKLM && ! has_entry HKCU || fail "not installed for everyone, or the user's stale entry is left"
	quiet_uninstall HKLM || fail "the quiet uninstall gave status $?"

	run_setup "$setup" /S /CurrentUser || fail "the install for the user gave status $?"
	w reg add "HKCU\\$KEY" /v QuietUninstallString /d "$planted" /f >/dev/null
	run_setup "$setup" /S /AllUsers /ReplaceOther || fail "over the user's own installation: status $?"
	[ ! -e "$c/planted.txt" ] || fail "the user's command ran"
	gone "$mine" HKCU "$user_home/AppData/Roaming/$PROGRAMS/lorenz.lnk"
	[ -f "$(everyone_dir)/lorenz.exe" ] || fail "not installed for everyone"
	quiet_uninstall HKLM || fail "the quiet uninstall gave status $?"
	gone "$(everyone_dir)" HKLM "$(everyone_link)"
}

# Killed once lorenz.exe is in the folder (tried again where the install
# ended first), then installed again.
interrupted() {
	local dir marker try pid
	for try in 1 2 3 4 5; do
		dir=$(everyone_dir)
		run_setup "$setup" /S &
		pid=$!
		until [ -e "$dir/lorenz.exe" ] || ! kill -0 $pid 2>/dev/null; do :; done
		wineserver -k
		wait $pid || true
		marker=$(iconv -f UTF-16 "$dir/install.ini" 2>/dev/null | tr -d '\r' || true)
		grep -qx 'State=installing' <<<"$marker" && break
		fresh_prefix
	done
	grep -qx 'State=installing' <<<"$marker" || fail "no install was caught half-way in $try tries"
	run_setup "$setup" /S || fail "the install after the interrupted one gave status $?"
	[ ! -e "$dir/lorenz" ] || fail "nested: $(ls -A "$dir/lorenz")"
	[ "$(entry_value HKLM InstallLocation)" = 'C:\Program Files\lorenz' ] || fail "InstallLocation: $(entry_value HKLM InstallLocation)"
	iconv -f UTF-16 "$dir/install.ini" | tr -d '\r' | grep -qx 'State=installed' || fail "not completed"
	quiet_uninstall HKLM || fail "the quiet uninstall gave status $?"
	gone "$dir" HKLM "$(everyone_link)"
}

two_installers() {
	local round a b sa sb
	for round in 1 2 3 4; do
		[ $round = 1 ] || fresh_prefix
		run_setup "$setup" /S >/dev/null &
		a=$!
		run_setup "$setup" /S >/dev/null &
		b=$!
		sa=0 sb=0
		wait $a || sa=$?
		wait $b || sb=$?
		case "$sa $sb" in "0 0" | "0 2" | "2 0") ;; *) fail "round $round: statuses $sa and $sb" ;; esac
		[ "$(find "$c" -name lorenz.exe | wc -l)" -eq 1 ] || fail "round $round: copies $(find "$c" -name lorenz.exe)"
		quiet_uninstall HKLM || fail "round $round: the quiet uninstall gave status $?"
		gone "$(everyone_dir)" HKLM "$(everyone_link)"
		echo "  round $round: statuses $sa and $sb, one copy, none left"
	done
}

moved() {
	local name
	run_setup "$setup" /S '/D=C:\ToolsA\lorenz' || fail "the install in ToolsA gave status $?"
	run_setup "$setup" /S '/D=C:\ToolsB\lorenz' || fail "the install in ToolsB gave status $?"
	[ ! -e "$c/ToolsA" ] || fail "left in ToolsA: $(find "$c/ToolsA")"
	[ -f "$c/ToolsB/lorenz/lorenz.exe" ] && [ "$(entry_value HKLM InstallLocation)" = 'C:\ToolsB\lorenz' ] || fail "not moved to ToolsB"
	grep -aqF 'C:\ToolsB\lorenz\lorenz-start.cmd' "$(everyone_link)" || fail "the shortcut does not open ToolsB's"
	ln -s ../drive_c/ToolsB "$WINEPREFIX/dosdevices/t:"
	for name in 'C:\ToolsB\.\lorenz' 'C:\ToolsA\..\ToolsB\lorenz' 'T:\lorenz'; do
		run_setup "$setup" /S "/D=$name" || fail "/D=$name gave status $?"
		[ ! -e "$c/ToolsB/lorenz/lorenz" ] || fail "/D=$name nested a copy"
		[ "$(entry_value HKLM InstallLocation)" = 'C:\ToolsB\lorenz' ] || fail "/D=$name: InstallLocation $(entry_value HKLM InstallLocation)"
		echo "  /D=$name: the same installation"
	done
	quiet_uninstall HKLM || fail "the quiet uninstall gave status $?"
	gone "$c/ToolsB" HKLM "$(everyone_link)"
}

# Through the deployment tool's whole line and through cmd: the status, a
# part of what it said, and nothing installed.
switches() {
	local args want words how status
	while IFS='|' read -r args want words; do
		for how in "" cmd; do
			status=0
			deploy "\"$(setup_path)\" $args" $how >"$top/said" 2>&1 || status=$?
			[ $status -eq "$want" ] || fail "$args ($how): status $status, expected $want"
			for word in $words; do said "$word"; done
			! has_entry HKLM && ! has_entry HKCU && [ ! -e "$(everyone_dir)" ] && [ ! -e "$c/Tools" ] &&
				[ ! -e "$user_home/AppData/Local/Programs/lorenz" ] || fail "$args: installed"
		done
		echo "  $args: status $want"
	done <<'SWITCHES'
/S /CurrentUsr|2|/CurrentUsr /ReplaceOther /AllowOlder /D=folder
/S /D=C:\Tools\lorenz /CurrentUser|2|must /AllUsers
/S /CurrentUser /AllUsers|2|both
nonsense /S|2|nonsense
/S "/D=C:\Tools\lorenz"|2|"/D=C:\Tools\lorenz"
/S /d=C:\Tools\lorenz|2|/d=C:\Tools\lorenz
/?|0|/S /CurrentUser /AllUsers /ReplaceOther /AllowOlder /D=folder
SWITCHES
}

empty_folder() {
	mkdir -p "$c/Data/Reports"
	run_setup "$setup" /S '/D=C:\Data\Reports' || fail "the install gave status $?"
	[ -f "$c/Data/Reports/lorenz.exe" ] || fail "not installed in the empty folder"
	quiet_uninstall HKLM || fail "the quiet uninstall gave status $?"
	[ -d "$c/Data/Reports" ] && [ -z "$(ls -A "$c/Data/Reports")" ] || fail "the user's folder was removed or not emptied"
}

names_outside() {
	local mode menu temp
	while IFS='|' read -r mode menu; do
		menu=${menu//HOME/$user_home}
		menu=${menu//C:/$c}
		mkdir -p "$menu"
		head -c 500 /dev/urandom >"$menu/lorenz.lnk"
		unchanged "$menu" 2 run_setup "$setup" /S /$mode
		said "lorenz.lnk"
		! has_entry HKLM && ! has_entry HKCU || fail "/$mode: an entry"
		rm "$menu/lorenz.lnk"
	done <<MENUS
AllUsers|C:/ProgramData/$PROGRAMS
CurrentUser|HOME/AppData/Roaming/$PROGRAMS
MENUS
	temp=$user_home/AppData/Local/Temp
	run_setup "$setup" /S || fail "the install gave status $?"
	mkdir -p "$temp" "$c/windows/temp"
	head -c 500 /dev/urandom >"$temp/lorenz-uninstall.exe"
	head -c 500 /dev/urandom >"$c/windows/temp/lorenz-uninstall.exe"
	local before
	before=$(sums "$temp"; sums "$c/windows/temp")
	quiet_uninstall HKLM || fail "the quiet uninstall gave status $?"
	[ "$(sums "$temp"; sums "$c/windows/temp")" = "$before" ] || fail "the temporary folders' files changed"
	gone "$(everyone_dir)" HKLM "$(everyone_link)"
}

folder_gone() {
	local mode root how dir link
	while IFS='|' read -r mode root how dir link; do
		dir=${dir//HOME/$user_home}
		link=${link//HOME/$user_home}
		run_setup "$setup" /S /$mode || fail "/$mode: the install gave status $?"
		[ -f "$c/$dir/lorenz.exe" ] && [ -f "$c/$link" ] || fail "/$mode: not installed"
		rm -rf "${c:?}/$dir"
		quiet_uninstall $root $how >"$top/said" 2>&1 || fail "/$mode: the quiet uninstall gave status $?"
		said "gone"
		gone "$c/$dir" $root "$c/$link"
		no_copy_left
	done <<FOLDERS
AllUsers|HKLM||Program Files/lorenz|ProgramData/$PROGRAMS/lorenz.lnk
CurrentUser|HKCU|cmd|${user_home#"$c"/}/AppData/Local/Programs/lorenz|${user_home#"$c"/}/AppData/Roaming/$PROGRAMS/lorenz.lnk
FOLDERS
}

in_place() {
	run_setup "$setup" /S '/D=C:\Tools\lorenz' || fail "the install gave status $?"
	unchanged "$c/Tools" 2 deploy '"C:\Tools\lorenz\uninstall.exe" /S _?=C:\Tools\lorenz'
	said "QuietUninstallString"
	unchanged "$c/Tools" 0 deploy '"C:\Tools\lorenz\uninstall.exe" /? _?=C:\Tools\lorenz'
	said "/CurrentUser"
	quiet_uninstall HKLM || fail "the quiet uninstall gave status $?"
	gone "$c/Tools" HKLM "$(everyone_link)"
}

languages() {
	local code locale text said status
	while read -r code locale _; do
		text=$(cmake -DLORENZ_TEXT="$code:installer-not-whole" -P "$data/../cmake/catalogue.cmake")
		[ -n "$text" ] || text=$(cmake -DLORENZ_TEXT=en:installer-not-whole -P "$data/../cmake/catalogue.cmake")
		text=${text//@folder@/Tools}
		text=${text//@name@/lorenz}
		status=0
		said=$(env -u DISPLAY LC_ALL="$locale.UTF-8" wine "$setup" /S /D=Tools | tr -d '\r') || status=$?
		[ $status -eq 2 ] && [ "$said" = "$text" ] || fail "$locale: status $status, said \"$said\", not \"$text\""
		echo "  $locale: $said"
	done < <(grep -v '^#' "$data/languages.txt")
	! has_entry HKLM && ! has_entry HKCU || fail "installed"
}

run_cases $cases
