# Installs the Debian packages that the commands need when they are missing.
# Sourced, not run: it only defines.

BUILD_PACKAGES="cmake make g++ freeglut3-dev"
# The private Xvfb, the capture and the key presses of the commands that
# take pictures; the benchmarks; what configuring the tests' folder takes;
# then everything the tests need.
TOOLS_PACKAGES="$BUILD_PACKAGES libx11-dev xvfb xauth xdotool x11-apps"
BENCH_PACKAGES="libbenchmark-dev"
GTEST_PACKAGES="googletest libgtest-dev"
TEST_PACKAGES="$TOOLS_PACKAGES $BENCH_PACKAGES $GTEST_PACKAGES git groff-base man-db bsdextrautils desktop-file-utils appstream file dpkg-dev lintian netpbm"
APT_LOCKS="/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock"
APT_WAIT=1800  # seconds to wait for another package manager, as a fresh desktop's updates can take

# Runs a command as root, through sudo when this is not root.
as_root() {
	if [ "$(id -u)" -eq 0 ]; then
		"$@"
	elif command -v sudo >/dev/null; then
		sudo "$@"
	else
		echo "Not root and no sudo: run as root: $*" >&2
		return 1
	fi
}

# Whether the package is installed for this machine's architecture (or for
# all), or for the one named after a colon (libgtest-dev:arm64).
installed() {
	local arch=${1#*:}
	[ "$arch" != "$1" ] || arch=$(dpkg --print-architecture)
	dpkg-query -W -f='${Architecture} ${Status}\n' "$1" 2>/dev/null |
		awk -v a="$arch" '($1 == a || $1 == "all") && / install ok installed$/ { f = 1 } END { exit !f }'
}

# The installed version of a package for this machine's architecture (or
# for all), one line even where other architectures have it too.
installed_version() {
	dpkg-query -W -f='${Architecture} ${Version}\n' "$1" 2>/dev/null |
		awk -v a="$(dpkg --print-architecture)" '$1 == a || $1 == "all" { print $2; exit }'
}

# Whether another process holds one of apt's or dpkg's locks.
apt_busy() {
	local f ino
	for f in $APT_LOCKS; do
		ino=$(stat -c %i "$f" 2>/dev/null) || continue
		awk -v i="$ino" '{ for (n = 1; n <= NF; n++) if ($n ~ ":" i "$") f = 1 } END { exit !f }' /proc/locks &&
			return 0
	done
	return 1
}

# Waits, and says so, while another package manager runs.
wait_for_apt() {
	local waited=0
	apt_busy || return 0
	echo "Waiting for another package manager to finish (apt or dpkg is busy)..." >&2
	while apt_busy; do
		if [ $waited -ge $APT_WAIT ]; then
			echo "apt or dpkg is still busy after $APT_WAIT s; try again when it has finished" >&2
			return 1
		fi
		sleep 2
		waited=$((waited + 2))
	done
	echo "apt and dpkg are free again" >&2
}

# apt-get as root, after any other package manager, and waiting on its lock
# should one start in between.
apt_get() {
	wait_for_apt
	as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=$APT_WAIT "$@"
}

# Installs the named Debian packages that are missing.
need_packages() {
	local missing=() p
	for p in "$@"; do
		installed "$p" || missing+=("$p")
	done
	[ ${#missing[@]} -eq 0 ] && return 0
	echo "Installing ${missing[*]}" >&2
	local log
	log=$(mktemp)
	if apt_get update -qq >"$log" 2>&1 &&
		apt_get install -y -qq --no-install-recommends "${missing[@]}" >>"$log" 2>&1; then
		rm -f "$log"
	else
		cat "$log" >&2
		rm -f "$log"
		return 1
	fi
}

# Lets dpkg take packages of another architecture (multiarch), saying so
# first: it changes what apt offers on this machine until removed.
add_architecture() {
	[ "$1" = "$(dpkg --print-architecture)" ] && return 0
	case " $(dpkg --print-foreign-architectures | tr '\n' ' ') " in *" $1 "*) return 0 ;; esac
	echo "Adding the dpkg architecture $1, for its cross-build libraries" \
		"(dpkg --remove-architecture $1 takes it away once they are removed)" >&2
	wait_for_apt
	as_root dpkg --add-architecture "$1"
}

ARCH_TABLE=linux/architectures.txt  # the other machines, read by CMake too

# The other machines' Debian names, or with "packaged" those that get a package.
architectures() {
	awk -v only="${1:-}" '!/^#/ && NF && (only == "" || $6 == "yes") { print $1 }' "$ARCH_TABLE"
}

# The machines that get a Debian package: this one and the packaged others.
package_architectures() {
	local native
	native=$(dpkg --print-architecture)
	echo "$native" $(architectures packaged | grep -vx "$native")
}

# arch_setting ARCH NAME: the table's triplet, multiarch, processor, qemu or
# package for the architecture; fails for one not in it.
arch_setting() {
	awk -v a="$1" -v name="$2" '
		!/^#/ && $1 == a { n = split("arch triplet multiarch processor qemu package", f, " ")
			for (i = 1; i <= n; i++) if (f[i] == name) { print $i; found = 1 } }
		END { exit !found }' "$ARCH_TABLE"
}

# debian_flags ARCH NAME: Debian's build flags for the architecture, with
# every hardening feature: fortify, stack protector, relro, bindnow (PIE is
# the compiler's default), and the build path mapped away.
debian_flags() {
	DEB_HOST_ARCH=$1 DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$2"
}

# debian_build_env ARCH: those flags as CMake reads them at the first
# configure; it reads no CPPFLAGS, so they go with the compiler's.
debian_build_env() {
	echo "CFLAGS=$(debian_flags "$1" CFLAGS) $(debian_flags "$1" CPPFLAGS)"
	echo "CXXFLAGS=$(debian_flags "$1" CXXFLAGS) $(debian_flags "$1" CPPFLAGS)"
	echo "LDFLAGS=$(debian_flags "$1" LDFLAGS)"
}

# The time of the last change of the sources, for every time stamp that a
# build writes: the last commit's, or the changelog's outside a git clone.
source_date_epoch() {
	git log -1 --format=%ct 2>/dev/null || dpkg-parsechangelog -l linux/changelog -S Timestamp
}
