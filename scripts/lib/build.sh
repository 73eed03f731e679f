# Configures, builds and tests quietly, and shows the whole output of a step
# that fails. Sourced, not run, from the project's root: it only defines.
JOBS=$(nproc)

# quietly LOG COMMAND...: runs the command with its output in LOG, and shows
# the log when the command fails.
quietly() {
	local log=$1
	shift
	mkdir -p "$(dirname "$log")"
	"$@" >"$log" 2>&1 || { cat "$log" >&2; echo "failed: $* (log: $log)" >&2; return 1; }
}

# configure DIR [CMake options]: this source tree into DIR.
configure() {
	local dir=$1
	shift
	quietly "$dir/configure.log" cmake -S . -B "$dir" "$@"
}

# configure_debian ARCH DIR [CMake options]: into a new DIR with Debian's
# build flags for ARCH, which CMake reads only at a first configure.
configure_debian() {
	local arch=$1 dir=$2 flags
	shift 2
	mapfile -t flags < <(debian_build_env "$arch")
	rm -rf "$dir"
	(export "${flags[@]}" && configure "$dir" -DCMAKE_BUILD_TYPE=None "$@")
}

# build DIR [cmake --build options]
build() {
	local dir=$1
	shift
	quietly "$dir/build.log" cmake --build "$dir" -j"$JOBS" "$@"
}

# run_tests DIR [ctest options]: the summary when all pass, ctest's whole
# output (every failing test's own output included) when one fails.
run_tests() {
	local dir=$1
	shift
	echo "Testing in $dir: ctest $*" >&2
	if ctest --test-dir "$dir" --output-on-failure --no-tests=error -j"$JOBS" "$@" >"$dir/ctest.log" 2>&1; then
		sed -n '/tests passed/,$p' "$dir/ctest.log"
	else
		cat "$dir/ctest.log"
		return 1
	fi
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
