#!/usr/bin/env bash
# Builds build-win64/lorenz.exe with MinGW-w64 against freeglut built static
# from Debian's own source package, then runs the wine tests on it in a
# private prefix: scripts/windows.sh [--no-tests]
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/common.sh
no_tests_option "$@" || usage "scripts/windows.sh [--no-tests]"
need_packages $TEST_PACKAGES g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 $WINE_PACKAGES dpkg-dev
out=$PWD/build-win64
toolchain=$PWD/cmake/x86_64-w64-mingw32.cmake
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
	ver=$(installed_version libglut-dev)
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
	rm -rf "$out/freeglut-src"
	# apt checked the files against the signed index; the uploader's key
	# (debian-keyring) is not needed for that.
	dpkg-source -q -x "$apt/get"/freeglut_*.dsc "$out/freeglut-src" 2> >(grep -v '^gpgv:' >&2)
}

build_freeglut() {
	quietly "$out/freeglut-build/configure.log" cmake -S "$out/freeglut-src" -B "$out/freeglut-build" \
		-DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$out/freeglut" \
		-DCMAKE_C_FLAGS="-ffile-prefix-map=$PWD=." \
		-DFREEGLUT_BUILD_SHARED_LIBS=OFF -DFREEGLUT_BUILD_STATIC_LIBS=ON -DFREEGLUT_BUILD_DEMOS=OFF
	build "$out/freeglut-build"
	quietly "$out/freeglut-build/install.log" cmake --install "$out/freeglut-build"
}

[ -f "$out/freeglut-src/CMakeLists.txt" ] || fetch_freeglut
[ -f "$out/freeglut/lib/libfreeglut_static.a" ] || build_freeglut

configure "$out" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_PREFIX_PATH="$out/freeglut" \
	-DCMAKE_BUILD_TYPE=Release -DLORENZ_TESTS=OFF -DLORENZ_BENCH=OFF -DLORENZ_WERROR=ON
build "$out" --target lorenz
echo "built $out/lorenz.exe"
[ "${1:-}" != --no-tests ] || exit 0

# The tests run the exe alone in an empty folder, as a user who copied it.
alone=$(mktemp -d)
trap 'stop_wine; rm -rf "$alone"' EXIT
cp "$out/lorenz.exe" "$alone/"
export LORENZ_EXE=$alone/lorenz.exe
use_wine
configure build -DLORENZ_TESTS=ON
build build --target wine_test
run_tests build -L wine
