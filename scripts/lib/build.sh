# Configures, builds and tests through the presets of CMakePresets.json,
# each in its own folder build/PRESET, quietly, and shows the whole output
# of a step that fails. Sourced, not run, from the project's root: it only
# defines.

# quietly LOG COMMAND...: runs the command with its output in LOG, and shows
# the log when the command fails.
quietly() {
	local log=$1
	shift
	mkdir -p "$(dirname "$log")"
	"$@" >"$log" 2>&1 || { cat "$log" >&2; echo "failed: $* (log: $log)" >&2; return 1; }
}

# configure PRESET [CMake options]: the preset's folder, build/PRESET.
configure() {
	local preset=$1
	shift
	quietly "build/logs/$preset-configure.log" cmake --preset "$preset" "$@"
}

# configure_debian ARCH PRESET [CMake options]: a new build/PRESET with
# Debian's build flags for ARCH, which CMake reads only at a first configure.
configure_debian() {
	local arch=$1 preset=$2 flags
	shift 2
	mapfile -t flags < <(debian_build_env "$arch")
	rm -rf "build/$preset"
	(export "${flags[@]}" && configure "$preset" "$@")
}

# build PRESET [cmake --build options]
build() {
	local preset=$1
	shift
	quietly "build/logs/$preset-build.log" cmake --build --preset "$preset" -j"$(nproc)" "$@"
}

# run_tests PRESET [ctest options]: the test preset's tests; the summary
# when all pass, ctest's whole output (every failing test's own output
# included) when one fails.
run_tests() {
	local preset=$1 log=build/logs/$1-ctest.log
	shift
	echo "Testing: ctest --preset $preset $*" >&2
	mkdir -p build/logs
	if ctest --preset "$preset" -j"$(nproc)" "$@" >"$log" 2>&1; then
		sed -n '/tests passed/,$p' "$log"
	else
		cat "$log"
		return 1
	fi
}

# workflow PRESET: the preset's configure, build and tests in one
# (cmake --workflow, on every core), reported as run_tests reports.
workflow() {
	local preset=$1 log=build/logs/$1-workflow.log
	echo "Testing: cmake --workflow --preset $preset" >&2
	mkdir -p build/logs
	if CMAKE_BUILD_PARALLEL_LEVEL=$(nproc) CTEST_PARALLEL_LEVEL=$(nproc) \
		cmake --workflow --preset "$preset" >"$log" 2>&1; then
		sed -n '/tests passed/,$p' "$log"
	else
		cat "$log"
		return 1
	fi
}

# project_version: the version that project() sets in CMakeLists.txt.
project_version() {
	sed -n 's/^project(lorenz VERSION \([0-9][0-9.]*\) .*/\1/p' CMakeLists.txt
}

# usage TEXT: says what the command accepts, and ends it.
usage() {
	echo "usage: $*" >&2
	exit 2
}

# Whether the arguments are none, or --no-tests alone.
no_tests_option() {
	[ $# -eq 0 ] || { [ $# -eq 1 ] && [ "$1" = --no-tests ]; }
}

# count_argument DEFAULT "$@": the one optional argument, a whole number
# from 1 to 99999, or DEFAULT without one; fails on anything else.
count_argument() {
	local n=${2:-$1}
	[ $# -le 2 ] && [[ $n =~ ^[1-9][0-9]{0,4}$ ]] && echo "$n"
}
