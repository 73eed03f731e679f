#!/usr/bin/env bash
# What Explorer shows of the Windows exe: the program's icon at 16, 20, 24,
# 32, 40, 48, 64 and 256 px, with alpha, and version 1.0.0 with the product's name, description,
# copyright and licence; the installer SETUP shows the same icon:
# tests/windows_resources_test.sh EXE SETUP
set -euo pipefail
exe=$1 setup=$2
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
done <<'VALUES'
ProductName|lorenz
ProductVersion|1.0.0
FileVersion|1.0.0
FileDescription|Interactive viewer of the Lorenz attractor
CompanyName|the lorenz authors
LegalCopyright|Copyright (c) 2026 the lorenz authors; MIT licence
OriginalFilename|lorenz.exe
VALUES
wrestool -x --type=14 "$setup" >"$work/setup.ico" || fail "the installer has no icon"
cmp -s <(icotool -l "$work/setup.ico") <(icotool -l "$work/lorenz.ico") || fail "the installer's icon is not the program's"
echo "icon at $sizes, the installer's too; version 1.0.0 and its texts"
