# Installs what the scripts need when it is missing. Sourced, not run.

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

# Installs the named Debian packages that are missing.
need_packages() {
	local missing=() p
	for p in "$@"; do
		installed "$p" || missing+=("$p")
	done
	[ ${#missing[@]} -eq 0 ] && return 0
	echo "Installing ${missing[*]}" >&2
	as_root apt-get update -qq
	as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# Lets dpkg take packages of another architecture (multiarch).
add_architecture() {
	[ "$1" = "$(dpkg --print-architecture)" ] && return 0
	case " $(dpkg --print-foreign-architectures | tr '\n' ' ') " in *" $1 "*) return 0 ;; esac
	as_root dpkg --add-architecture "$1"
}

BUILD_PACKAGES="cmake make g++ freeglut3-dev libgl-dev"
TEST_PACKAGES="$BUILD_PACKAGES googletest libgtest-dev libbenchmark-dev libx11-dev xvfb xauth xdotool x11-apps groff-base man-db bsdextrautils desktop-file-utils file dpkg-dev lintian netpbm"
