#!/usr/bin/env bash
# Builds the Debian package build-package/lorenz_<version>_<arch>.deb for
# this machine or, cross-built against that architecture's multiarch
# libraries, for another; checks it with lintian and prints its path:
# scripts/package.sh [ARCH]
# It is built with Debian's hardening flags, and the same commit gives the
# same bytes: every time stamp is the last commit's.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/common.sh
native=$(dpkg --print-architecture)
arch=${1:-$native}
accepts="scripts/package.sh [ARCH], ARCH one of $PACKAGE_ARCHES ($native, this machine's, unless told)"
[ $# -le 1 ] && [[ " $PACKAGE_ARCHES " == *" $arch "* ]] || usage "$accepts"
need_packages $BUILD_PACKAGES dpkg-dev file lintian
cross=()
if [ "$arch" != "$native" ]; then
	toolchain=$(toolchain_for "$arch") || usage "$accepts"
	add_architecture "$arch"
	need_packages "g++-$(toolchain_setting "$toolchain" LORENZ_TRIPLET)" "freeglut3-dev:$arch"
	cross=(-DCMAKE_TOOLCHAIN_FILE="$toolchain" -DLORENZ_CROSS_STATIC=OFF)
fi
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(source_date_epoch)}

dir=build-package/$arch
configure_debian "$arch" "$dir" -DCMAKE_INSTALL_PREFIX=/usr "${cross[@]}" \
	-DLORENZ_TESTS=OFF -DLORENZ_BENCH=OFF -DLORENZ_WERROR=ON
build "$dir"
(cd "$dir" && quietly cpack.log cpack -G DEB)
deb=$(basename "$dir"/lorenz_*_"$arch".deb)
mv "$dir/$deb" build-package/
# Building as root is normal here (CI, a container); lintian need not say so.
report=$(lintian --pedantic --fail-on error,warning $([ "$(id -u)" -ne 0 ] || echo --allow-root) \
	"build-package/$deb") || { echo "$report" >&2; exit 1; }
[ -z "$report" ] || echo "$report" >&2
! grep -q 'hardening-' <<<"$report" || { echo "build-package/$deb: not hardened" >&2; exit 1; }
echo "build-package/$deb"
