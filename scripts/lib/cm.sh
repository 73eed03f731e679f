# Configures, builds and tests through the presets of CMakePresets.json,
# each in its own folder build/PRESET, quietly, and shows the whole output
# of a step that fails. Sourced, not run, from the project's root: it only
# defines.

# cm_quietly LOG COMMAND...: runs the command with its output in LOG, and shows
# the log when the command fails.
cm_quietly() {
	local log=$1
	shift
	mkdir -p "$(dirname "$log")"
	"$@" >"$log" 2>&1 || { cat "$log" >&2; echo "failed: $* (log: $log)" >&2; return 1; }
}

# cm_configure PRESET [CMake options]: the preset's folder, build/PRESET.
cm_configure() {
	local preset=$1
	shift
	cm_quietly "build/logs/$preset-configure.log" cmake --preset "$preset" "$@"
}

# cm_build PRESET [cmake --build options]
cm_build() {
	local preset=$1
	shift
	cm_quietly "build/logs/$preset-build.log" cmake --build --preset "$preset" -j"$(nproc)" "$@"
}

# cm_test PRESET [ctest options]: the test preset's tests; the summary
# when all pass, ctest's whole output (every failing test's own output
# included) when one fails.
cm_test() {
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

# cm_workflow PRESET: the preset's configure, build and tests in one
# (cmake --workflow, on every core), reported as cm_test reports.
cm_workflow() {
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

# cm_project_version: the version that project() sets in CMakeLists.txt.
cm_project_version() {
	sed -n 's/^project(lorenz VERSION \([0-9][0-9.]*\) .*/\1/p' CMakeLists.txt
}
