#!/usr/bin/env bash
# Builds build/win64/lorenz.exe with MinGW-w64 against freeglut built static
# (in build/freeglut-win64/) from Debian's own source package, and its
# installer lorenz-<version>-win64-setup.exe with Debian's NSIS, then runs
# the wine tests on both in private prefixes: scripts/windows.sh [--no-tests]
set -euo pipefail
cd "$(dirname "$0")/.."
for lib in packages apt cm args wine; do . "scripts/lib/$lib.sh"; done
args_no_tests "$@" || args_usage "scripts/windows.sh [--no-tests]"
apt_need $TEST_PACKAGES g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 $WINE_PACKAGES dpkg-dev nsis icoutils libxml2-utils
out=$PWD/build/freeglut-win64
toolchain=$PWD/windows/x86_64-w64-mingw32.cmake
mkdir -p "$out"

# The mirror, suite and component that apt has this version of a package from.
origin_of() {
	apt-cache madison "$1" | awk -F' *[|] *' -v v="$2" \
		'$2 == v { split($3, a, " "); split(a[2], b, "/"); print a[1], b[1], b[2]; exit }'
}

# freeglut's source at the version Debian ships, from the mirror and suite
# this machine's apt already uses, through a private apt configuration.
fetch_freeglut() {
	local ver uri suite comp apt=$out/apt
	ver=$(apt_version libglut-dev)
	read -r uri suite comp < <(origin_of libglut-dev "$ver") || true
	if [ -z "$uri" ]; then  # package lists cleaned since the install
		apt_get update -qq
		read -r uri suite comp < <(origin_of libglut-dev "$ver") || true
	fi
	[ -n "$uri" ] || { echo "no apt source for libglut-dev $ver" >&2; return 1; }
	mkdir -p "$apt/lists/partial" "$apt/cache" "$apt/get"
	echo "deb-src $uri $suite $comp" >"$apt/sources.list"
	# Private folders: no need for apt's sandbox user, nor its warning.
	local opts=(-o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts=/nonexistent
		-o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" -o APT::Sandbox::User="$(id -un)")
	apt-get "${opts[@]}" -qq update
	(cd "$apt/get" && apt-get "${opts[@]}" -qq source --download-only "freeglut=$ver")
	rm -rf "$out/src"
	# apt checked the files against the signed index; the uploader's key
	# (debian-keyring) is not needed for that.
	dpkg-source -q -x "$apt/get"/freeglut_*.dsc "$out/src" 2> >(grep -v '^gpgv:' >&2)
}

build_freeglut() {
	cm_quietly "$out/build/configure.log" cmake -S "$out/src" -B "$out/build" \
		-DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$out/prefix" \
		-DCMAKE_C_FLAGS="-ffile-prefix-map=$PWD=." \
		-DFREEGLUT_BUILD_SHARED_LIBS=OFF -DFREEGLUT_BUILD_STATIC_LIBS=ON -DFREEGLUT_BUILD_DEMOS=OFF
	cm_quietly "$out/build/build.log" cmake --build "$out/build" -j"$(nproc)"
	cm_quietly "$out/build/install.log" cmake --install "$out/build"
}

[ -f "$out/src/CMakeLists.txt" ] || fetch_freeglut
[ -f "$out/prefix/lib/libfreeglut_static.a" ] || build_freeglut

cm_configure win64
cm_build win64 --target lorenz installer installer_earlier zip_folder
echo "built build/win64/lorenz.exe and build/win64/$(cd build/win64 && ls lorenz-*-win64-setup.exe)"
[ "${1:-}" != --no-tests ] || exit 0

trap wine_stop EXIT
wine_use
cm_configure test
cm_build test --target wine_tools
cm_test wine
