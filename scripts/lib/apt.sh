# Installs Debian packages when they are missing, as root, after any other
# package manager. Sourced, not run: it only defines.

APT_LOCKS="/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock"
APT_WAIT=1800  # seconds to wait for another package manager, as a fresh desktop's updates can take
APT_TURN=/var/lock/lorenz-apt.lock  # one apt-get of ours at a time (tests run side by side)

# Runs a command as root, through sudo when this is not root.
apt_as_root() {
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
apt_installed() {
	local arch=${1#*:}
	[ "$arch" != "$1" ] || arch=$(dpkg --print-architecture)
	dpkg-query -W -f='${Architecture} ${Status}\n' "$1" 2>/dev/null |
		awk -v a="$arch" '($1 == a || $1 == "all") && / install ok installed$/ { f = 1 } END { exit !f }'
}

# The installed version of a package for this machine's architecture (or
# for all), one line even where other architectures have it too.
apt_version() {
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
apt_wait() {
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
# should one start in between; two of ours take turns, since apt-get update
# does not wait for the lists' lock.
apt_get() {
	apt_wait
	apt_as_root flock -w "$APT_WAIT" "$APT_TURN" \
		env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=$APT_WAIT "$@"
}

# Installs the named Debian packages that are missing.
apt_need() {
	local missing=() p
	for p in "$@"; do
		apt_installed "$p" || missing+=("$p")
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
apt_add_architecture() {
	[ "$1" = "$(dpkg --print-architecture)" ] && return 0
	case " $(dpkg --print-foreign-architectures | tr '\n' ' ') " in *" $1 "*) return 0 ;; esac
	echo "Adding the dpkg architecture $1, for its cross-build libraries" \
		"(dpkg --remove-architecture $1 takes it away once they are removed)" >&2
	apt_wait
	apt_as_root dpkg --add-architecture "$1"
}
