#!/usr/bin/env bash
# Builds the Debian package build-package/lorenz_<version>_<arch>.deb and
# checks it with lintian.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
need_packages $BUILD_PACKAGES dpkg-dev file lintian
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
	-DLORENZ_TESTS=OFF -DLORENZ_BENCH=OFF >/dev/null
cmake --build build-package -j"$(nproc)" >/dev/null
(cd build-package && cpack -G DEB >cpack.log 2>&1) || { cat build-package/cpack.log; exit 1; }
deb=$(ls build-package/lorenz_*.deb)
lintian --fail-on error,warning "$deb"
echo "$deb"
