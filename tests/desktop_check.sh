#!/usr/bin/env bash
# The menu entry and its icons as installed under a prefix: a valid entry
# (no error or warning) that starts lorenz with its icon, and the icon at
# each size: tests/desktop_check.sh PREFIX
set -euo pipefail
prefix=$1
entry=$prefix/share/applications/lorenz.desktop
fail() { echo "$*" >&2; exit 1; }
report=$(desktop-file-validate "$entry" 2>&1) || fail "$entry: $report"
! grep -q 'error:\|warning:' <<<"$report" || fail "$entry: $report"
grep -qx 'Exec=lorenz' "$entry" && grep -qx 'Icon=lorenz' "$entry" || fail "$entry: Exec or Icon"
for size in 16 22 24 32 48 64 128 192 256 512; do
	icon=$prefix/share/icons/hicolor/${size}x${size}/apps/lorenz.png
	grep -q "PNG image data, $size x $size" <<<"$(file "$icon")" || fail "no $size-pixel icon: $icon"
done
