#!/usr/bin/env bash
# Builds the Debian package build-package/lorenz_<version>_<arch>.deb, checks
# it with lintian and prints its path: scripts/package.sh
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/common.sh
[ $# -eq 0 ] || usage "scripts/package.sh (it takes no arguments)"
need_packages $BUILD_PACKAGES dpkg-dev file lintian
configure build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
	-DLORENZ_TESTS=OFF -DLORENZ_BENCH=OFF
build build-package
rm -f build-package/lorenz_*.deb
(cd build-package && quietly cpack.log cpack -G DEB)
deb=$(ls build-package/lorenz_*.deb)
# Building as root is normal here (CI, a container); lintian need not say so.
lintian --fail-on error,warning $([ "$(id -u)" -ne 0 ] || echo --allow-root) "$deb" >&2
echo "$deb"
