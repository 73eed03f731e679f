#!/usr/bin/env bash
# Proves the same orbit and the same frames on other machines and compilers:
# the window-free tests of every machine of linux/architectures.txt, cross-
# built and run under qemu-user, and their frame digests against this
# machine's; the same with a caller's fast-math flags, with Debian's
# hardening flags, as WebAssembly under node, and the whole suite built with
# Clang: scripts/portability.sh
# The cross builds need dpkg to take each architecture, which it is told.
set -euo pipefail
cd "$(dirname "$0")/.."
for lib in packages apt arch deb cm args web; do . "scripts/lib/$lib.sh"; done
[ $# -eq 0 ] || args_usage "scripts/portability.sh (it takes no arguments)"

compilers= gtests=
for arch in $(arch_list); do
	apt_add_architecture "$arch"
	compilers+=" g++-$(arch_setting "$arch" triplet)"
	gtests+=" libgtest-dev:$arch"
done
apt_need $TEST_PACKAGES clang qemu-user $compilers $gtests $WEB_PACKAGES
web_need_node

cm_configure test
cm_build test --target frames
build/test/tests/frames >build/logs/frames.txt

# compare_frames NAME COMMAND...: the command's frames against this machine's.
compare_frames() {
	local name=$1
	shift
	if ! diff -u build/logs/frames.txt <("$@"); then
		echo "$name: orbits or frames differ from $(uname -m)" >&2
		return 1
	fi
	echo "$name: orbits and frames the same as on $(uname -m)"
}

for arch in $(arch_list); do
	start=$SECONDS
	cm_workflow "$arch"
	compare_frames "$arch" "$(arch_setting "$arch" qemu)" "build/$arch/tests/frames"
	echo "$arch: $((SECONDS - start)) s"
done

# A caller's flags that would change the arithmetic are overridden.
start=$SECONDS
cm_configure fastflags
cm_build fastflags --target frames model_test
build/fastflags/tests/model_test --gtest_brief=1
compare_frames "-Ofast -mfma -ffp-contract=fast" build/fastflags/tests/frames
echo "fast-math flags: $((SECONDS - start)) s"

# Debian's hardening flags, as the packages are built.
start=$SECONDS
deb_configure "$(dpkg --print-architecture)" hardened
cm_build hardened --target frames
compare_frames "Debian's hardening flags" build/hardened/tests/frames
echo "hardening flags: $((SECONDS - start)) s"

# The page's WebAssembly: frames built by emscripten, run under node (no
# fetch: the module reads its .wasm from disk).
start=$SECONDS
cm_configure wasm
cm_build wasm --target frames
compare_frames "WebAssembly under node" node --no-experimental-fetch build/wasm/tests/frames.js
echo "WebAssembly: $((SECONDS - start)) s"

start=$SECONDS
cm_workflow clang
compare_frames clang build/clang/tests/frames
echo "clang: $((SECONDS - start)) s"
