#!/usr/bin/env bash
# The Debian package as a user meets it, in a throwaway minimal Debian root
# (this machine's packages stay as they are): installed with apt, another
# architecture's through multiarch there; used; purged, with nothing of it
# left. Needs root, and an X server of its own (ctest runs it under
# with_xvfb): tests/package_test.sh DEB LORENZ FIXTIME TOOLS [LEVELS]
# DEB is the package; LORENZ and FIXTIME are this machine's build of the
# program and of the preloaded clock, TOOLS the folder of the test build's
# picture tool. The frames of LORENZ are those that another architecture's
# program must show. That program runs under qemu-user on the root's
# libraries: it refuses r = 10, and its first frame and its frames after
# keys, with the clock fixed, must equal this machine's build's, both drawn
# by Mesa's softpipe, every colour exact or within LEVELS. These checks run
# in the root, from its hook: tests/support/package_in_root.sh.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
cd "$src"
for lib in apt arch; do . "scripts/lib/$lib.sh"; done
. tests/support/minimal_root.sh
native=$(dpkg --print-architecture)

[ $# -ge 4 ] && [ $# -le 5 ] || { echo "usage: tests/package_test.sh DEB LORENZ FIXTIME TOOLS [LEVELS]" >&2; exit 2; }
[ -n "${DISPLAY:-}" ] || { echo "tests/package_test.sh needs an X server of its own (with_xvfb)" >&2; exit 2; }
deb=$(realpath "$1")
arch=$(dpkg-deb -f "$deb" Architecture)
apt_need xdotool x11-apps desktop-file-utils appstream file
[ "$arch" = "$native" ] || apt_need qemu-user "g++-$(arch_setting "$arch" triplet)"
minimal_root "env LORENZ_DEB='$deb' LORENZ_NATIVE='$(realpath "$2")' LORENZ_FIXTIME='$(realpath "$3")' \
PICTURE_TOOLS='$(realpath "$4")' LORENZ_LEVELS='${5:-0}' DISPLAY='$DISPLAY' bash '$src/tests/support/package_in_root.sh'" \
	--architectures="$native,$arch" --include=man-db
