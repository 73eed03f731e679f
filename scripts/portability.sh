#!/usr/bin/env bash
# Proves the same orbit and the same frames on other machines and compilers:
# the window-free tests of every Debian cross build under qemu-user, their
# frame digests against this machine's, the same as WebAssembly under node,
# and the whole suite built with Clang: scripts/portability.sh
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/common.sh
[ $# -eq 0 ] || usage "scripts/portability.sh (it takes no arguments)"

# triplet:Debian architecture
TARGETS="i686-linux-gnu:i386 aarch64-linux-gnu:arm64 arm-linux-gnueabihf:armhf
powerpc64le-linux-gnu:ppc64el s390x-linux-gnu:s390x"

compilers= gtests=
for t in $TARGETS; do
	add_architecture "${t#*:}"
	compilers+=" g++-${t%%:*}"
	gtests+=" libgtest-dev:${t#*:}"
done
need_packages $TEST_PACKAGES clang qemu-user $compilers $gtests $WEB_PACKAGES
need_node

configure build -DLORENZ_TESTS=ON
build build --target frames
build/tests/frames >build/frames.txt

compare_frames() {
	local name=$1 file=$2
	if ! diff -u build/frames.txt "$file"; then
		echo "$name: orbits or frames differ from $(uname -m)" >&2
		return 1
	fi
	echo "$name: orbits and frames the same as on $(uname -m)"
}

for t in $TARGETS; do
	triplet=${t%%:*} dir=build-cross/${t%%:*}
	start=$SECONDS
	configure "$dir" -DCMAKE_TOOLCHAIN_FILE="cmake/$triplet.cmake" -DLORENZ_WINDOW=OFF \
		-DLORENZ_TESTS=ON -DLORENZ_WERROR=ON
	build "$dir"
	run_tests "$dir"
	qemu=$(sed -n 's/^set(LORENZ_QEMU \(.*\))$/\1/p' "cmake/$triplet.cmake")
	"$qemu" "$dir/tests/frames" >"$dir/frames.txt"
	compare_frames "$triplet" "$dir/frames.txt"
	echo "$triplet: $((SECONDS - start)) s"
done

# A caller's flags that would change the arithmetic are overridden.
start=$SECONDS
CXXFLAGS="-Ofast -mfma -ffp-contract=fast" configure build-fastflags -DLORENZ_WINDOW=OFF -DLORENZ_TESTS=ON
build build-fastflags --target frames model_test
build-fastflags/tests/model_test --gtest_brief=1
build-fastflags/tests/frames >build-fastflags/frames.txt
compare_frames "-Ofast -mfma -ffp-contract=fast" build-fastflags/frames.txt
echo "fast-math flags: $((SECONDS - start)) s"

# Debian's hardening flags, as the packages are built.
start=$SECONDS
configure_debian "$(dpkg --print-architecture)" build-hardened -DLORENZ_WINDOW=OFF -DLORENZ_TESTS=ON
build build-hardened --target frames
build-hardened/tests/frames >build-hardened/frames.txt
compare_frames "Debian's hardening flags" build-hardened/frames.txt
echo "hardening flags: $((SECONDS - start)) s"

# The page's WebAssembly: frames built by emscripten, run under node (no
# fetch: the module reads its .wasm from disk).
start=$SECONDS
configure_web build-wasm -DLORENZ_WINDOW=OFF -DLORENZ_TESTS=ON
build build-wasm --target frames
node --no-experimental-fetch build-wasm/tests/frames.js >build-wasm/frames.txt
compare_frames "WebAssembly under node" build-wasm/frames.txt
echo "WebAssembly: $((SECONDS - start)) s"

start=$SECONDS
CC=clang CXX=clang++ configure build-clang -DLORENZ_TESTS=ON -DLORENZ_WERROR=ON
build build-clang
run_tests build-clang -LE 'wine|web|fresh|root|multiarch|release'
build-clang/tests/frames >build-clang/frames.txt
compare_frames clang build-clang/frames.txt
echo "clang: $((SECONDS - start)) s"

# The packages of arm64, armhf and i386 installed here through multiarch,
# their programs run under qemu-user against this machine's frames.
start=$SECONDS
run_tests build -L multiarch
echo "multiarch packages: $((SECONDS - start)) s"
