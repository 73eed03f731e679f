# Installs the named Debian packages that are missing. Sourced, not run.
need_packages() {
	local missing=() p
	for p in "$@"; do
		dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
			missing+=("$p")
	done
	[ ${#missing[@]} -eq 0 ] && return 0
	local sudo=
	if [ "$(id -u)" -ne 0 ]; then
		if ! command -v sudo >/dev/null; then
			echo "Missing packages: ${missing[*]}. Install them as root: apt-get install ${missing[*]}" >&2
			return 1
		fi
		sudo=sudo
	fi
	echo "Installing ${missing[*]}" >&2
	$sudo apt-get update -qq
	DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

BUILD_PACKAGES="cmake make g++ freeglut3-dev libgl-dev"
TEST_PACKAGES="$BUILD_PACKAGES googletest libgtest-dev libbenchmark-dev libx11-dev xvfb xauth xdotool x11-apps groff-base man-db bsdextrautils"
