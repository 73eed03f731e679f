#!/usr/bin/env bash
# The Windows installer under Wine, in a fresh private prefix, as an
# administrator deploys it: installed silently for all users; the installed
# program refuses r = 10 with status 1 and shows its first frame pixel for
# pixel (the wine tests' own checks, run on it); the Start-menu shortcut and
# the Apps & features entry; the silent uninstaller, after which no file,
# shortcut or key is left: tests/windows_installer_test.sh SETUP EXE WINE_TEST
set -euo pipefail
setup=$1 exe=$2 wine_test=$3
fail() { echo "installer: $*" >&2; exit 1; }
top=$(mktemp -d)
export WINEPREFIX=$top/prefix WINEDEBUG=-all
# No Mono or Gecko installers; no menu entries written outside the prefix.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
trap 'wineserver -k 2>/dev/null || true; rm -rf "$top"' EXIT
env -u DISPLAY wineboot -i >/dev/null 2>&1
wineserver -w

KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\lorenz'
dir="$WINEPREFIX/drive_c/Program Files/lorenz"
link="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/lorenz.lnk"

env -u DISPLAY wine "$setup" /S || fail "the silent install gave status $?"
wineserver -w
for f in lorenz.exe uninstall.exe README.md LICENSE.txt; do
	[ -f "$dir/$f" ] || fail "no $f in Program Files/lorenz"
done
cmp -s "$exe" "$dir/lorenz.exe" || fail "the installed lorenz.exe is not the build's"

status=0
out=$(env -u DISPLAY wine "$dir/lorenz.exe" 10) || status=$?
[ $status -eq 1 ] && [ "$out" = "r must be 20<r<150" ] || fail "lorenz.exe 10: status $status, said: $out"
LORENZ_EXE="$dir/lorenz.exe" "$wine_test" --gtest_brief=1 \
	--gtest_filter='Wine.RefusesOutOfRangeWithStatusOne:WineWindow.PromptedRShowsItsFirstFrameAndQEnds' ||
	fail "the installed program failed the wine tests"

[ -f "$link" ] || fail "no Start-menu shortcut"
grep -aqF 'C:\Program Files\lorenz\lorenz.exe' "$link" || fail "the shortcut does not open the installed lorenz.exe"

entry=$(env -u DISPLAY wine reg query "$KEY" | tr -d '\r')
value() { awk -v n="$1" '$1 == n { $1 = ""; $2 = ""; sub(/^ +/, ""); print }' <<<"$entry"; }
[ "$(value DisplayName)" = lorenz ] || fail "DisplayName: $(value DisplayName)"
[ "$(value DisplayVersion)" = 1.0.0 ] || fail "DisplayVersion: $(value DisplayVersion)"
[ "$(value Publisher)" = "the lorenz authors" ] || fail "Publisher: $(value Publisher)"
[ "$(value DisplayIcon)" = 'C:\Program Files\lorenz\lorenz.exe,0' ] || fail "DisplayIcon: $(value DisplayIcon)"
[ "$(value UninstallString)" = '"C:\Program Files\lorenz\uninstall.exe"' ] || fail "UninstallString: $(value UninstallString)"
size=$(value EstimatedSize)
kb=$(( ($(du -sb "$dir" | cut -f1) + 1023) / 1024 ))
[ $((size)) -ge $((kb * 9 / 10)) ] && [ $((size)) -le $((kb * 11 / 10)) ] || fail "EstimatedSize $size KB for $kb KB"

env -u DISPLAY wine "$dir/uninstall.exe" /S || fail "the silent uninstall gave status $?"
wineserver -w
[ ! -e "$dir" ] || fail "left behind: $(ls -A "$dir")"
[ ! -e "$link" ] || fail "the shortcut is left"
! env -u DISPLAY wine reg query "$KEY" >/dev/null 2>&1 || fail "the Apps & features entry is left"
echo "installed silently, used, uninstalled silently; nothing left"
