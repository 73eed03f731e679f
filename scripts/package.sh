#!/usr/bin/env bash
# Builds the Debian package build/packages/lorenz_<version>_<arch>.deb for
# this machine or, cross-built against that architecture's multiarch
# libraries, for another; checks it with lintian and prints its path:
# scripts/package.sh [ARCH]
# It is built with Debian's hardening flags, and the same commit gives the
# same bytes: every time stamp is the last commit's. Another architecture's
# libraries need dpkg to take that architecture, which it is then told.
set -euo pipefail
cd "$(dirname "$0")/.."
for lib in packages apt arch deb cm args; do . "scripts/lib/$lib.sh"; done
native=$(dpkg --print-architecture)
arch=${1:-$native}
arches=$(arch_packaged)
accepts="scripts/package.sh [ARCH], ARCH one of $arches ($native, this machine's, unless told)"
[ $# -le 1 ] && [[ " $arches " == *" $arch "* ]] || args_usage "$accepts"
apt_need $BUILD_PACKAGES dpkg-dev file lintian
if [ "$arch" != "$native" ]; then
	apt_add_architecture "$arch"
	apt_need "g++-$(arch_setting "$arch" triplet)" "freeglut3-dev:$arch"
fi
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(deb_source_date_epoch)}

preset=package-$arch
deb_configure "$arch" "$preset"
cm_build "$preset"
(cd "build/$preset" && cm_quietly cpack.log cpack -G DEB)
deb=$(basename "build/$preset"/lorenz_*_"$arch".deb)
mkdir -p build/packages
mv "build/$preset/$deb" build/packages/
# Building as root is normal here (CI, a container); lintian need not say so.
# Its temporary files (mldbm-elf-*) go to a folder of this run's, removed.
lint_tmp=$(mktemp -d)
trap 'rm -rf "$lint_tmp"' EXIT
report=$(TMPDIR=$lint_tmp lintian --pedantic --fail-on error,warning $([ "$(id -u)" -ne 0 ] || echo --allow-root) \
	"build/packages/$deb") || { echo "$report" >&2; exit 1; }
[ -z "$report" ] || echo "$report" >&2
! grep -q 'hardening-' <<<"$report" || { echo "build/packages/$deb: not hardened" >&2; exit 1; }
echo "build/packages/$deb"
