#!/usr/bin/env bash
# What Explorer shows of the Windows exe: the program's icon at 16, 20, 24,
# 32, 40, 48, 64 and 256 px, with alpha, and the build's VERSION with the
# product's name, description, copyright and licence; the installer SETUP
# shows the same icon:
# tests/windows_resources_test.sh EXE SETUP VERSION
set -euo pipefail
exe=$1 setup=$2 version=$3
fail() { echo "$exe: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

wrestool -x --type=14 "$exe" >"$work/lorenz.ico" || fail "no icon group"
sizes=$(icotool -l "$work/lorenz.ico" | sed -n 's/.*--width=\([0-9]*\) --height=\([0-9]*\).*/\1x\2/p' | sort -n | tr '\n' ' ')
[ "$sizes" = "16x16 20x20 24x24 32x32 40x40 48x48 64x64 256x256 " ] || fail "icon sizes: $sizes"
# Transparent around the butterfly: every bitmap carries its alpha.
depths=$(icotool -l "$work/lorenz.ico" | sed -n 's/.*--bit-depth=\([0-9]*\).*/\1/p' | sort -u | tr '\n' ' ')
[ "$depths" = "32 " ] || fail "icon bit depths: $depths"

wrestool -x --raw --type=16 "$exe" | strings -el >"$work/version"
while IFS='|' read -r name want; do
	got=$(grep -A1 -x "$name" "$work/version" | tail -n 1)
	[ "$got" = "$want" ] || fail "$name: $got, expected $want"
done <<VALUES
ProductName|lorenz
ProductVersion|$version
FileVersion|$version
FileDescription|Interactive viewer of the Lorenz attractor
CompanyName|the lorenz authors
LegalCopyright|Copyright (c) 2026 the lorenz authors; MIT licence
OriginalFilename|lorenz.exe
VALUES
wrestool -x --type=14 "$setup" >"$work/setup.ico" || fail "the installer has no icon"
cmp -s <(icotool -l "$work/setup.ico") <(icotool -l "$work/lorenz.ico") || fail "the installer's icon is not the program's"
echo "icon at $sizes, the installer's too; version $version and its texts"

# The application manifests: lorenz.exe per-monitor DPI aware (its drawing
# area 800 x 600 device pixels at any scaling), for Windows Vista to 11,
# with the user's rights; the installer DPI aware too, and asking for no
# administrator unless the user is one (a per-user install needs none).
manifest() { wrestool -x --raw --type=24 --name=1 "$1" | tr -s ' \n' ' '; }
exe_manifest=$(manifest "$exe")
for want in '<requestedExecutionLevel level="asInvoker" uiAccess="false"/>' \
	'<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true/pm</dpiAware>' \
	'<dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2, PerMonitor</dpiAwareness>' \
	e2011457-1546-43c5-a5fe-008deee3d3f0 35138b9a-5d96-4fbd-8e2d-a2440225f93a 4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38 \
	1f676c76-80e1-4239-95bb-83d0f6d0da78 8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a; do
	grep -qF -- "$want" <<<"$exe_manifest" || fail "the manifest lacks $want"
done
xmllint --noout - <<<"$exe_manifest" || fail "the manifest is not well-formed XML"
setup_manifest=$(manifest "$setup")
for want in 'level="highestAvailable"' '>true</dpiAware>' '>PerMonitorV2,System</dpiAwareness>'; do
	grep -qF -- "$want" <<<"$setup_manifest" || fail "the installer's manifest lacks $want"
done
# Stripped: no debugging information, no symbol table.
! objdump -h "$exe" | grep -q '\.debug' || fail "debugging information left in"
objdump -t "$exe" | grep -q 'no symbols' || fail "a symbol table left in"
wrestool -x --raw --type=16 "$setup" | strings -el | grep -qx "lorenz $version installer and uninstaller" ||
	fail "the installer's description"
echo "manifests: per-monitor DPI aware, supported Windows, no forced elevation; stripped"
