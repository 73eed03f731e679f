# Debian's build flags for a machine, and the time stamp of the sources,
# for builds that give the same bytes anywhere. deb_configure configures
# through scripts/lib/cm.sh. Sourced, not run: it only defines.

# deb_flags ARCH NAME: Debian's build flags for the architecture, with
# every hardening feature: fortify, stack protector, relro, bindnow (PIE is
# the compiler's default), and the build path mapped away.
deb_flags() {
	DEB_HOST_ARCH=$1 DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$2"
}

# deb_build_env ARCH: those flags as CMake reads them at the first
# configure; it reads no CPPFLAGS, so they go with the compiler's.
deb_build_env() {
	echo "CFLAGS=$(deb_flags "$1" CFLAGS) $(deb_flags "$1" CPPFLAGS)"
	echo "CXXFLAGS=$(deb_flags "$1" CXXFLAGS) $(deb_flags "$1" CPPFLAGS)"
	echo "LDFLAGS=$(deb_flags "$1" LDFLAGS)"
}

# The time of the last change of the sources, for every time stamp that a
# build writes: the last commit's, or the changelog's outside a git clone.
deb_source_date_epoch() {
	git log -1 --format=%ct 2>/dev/null || dpkg-parsechangelog -l linux/changelog -S Timestamp
}

# deb_configure ARCH PRESET [CMake options]: a new build/PRESET with
# Debian's build flags for ARCH, which CMake reads only at a first configure.
deb_configure() {
	local arch=$1 preset=$2 flags
	shift 2
	mapfile -t flags < <(deb_build_env "$arch")
	rm -rf "build/$preset"
	(export "${flags[@]}" && cm_configure "$preset" "$@")
}
