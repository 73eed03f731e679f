# A throwaway minimal Debian root, made from the Debian suites that this
# machine's apt uses (no mirror is named here), for tests that install
# packages: nothing they install touches this machine. Sourced by the
# tests after scripts/lib/apt.sh; it only defines.
# Downloaded packages are kept in $LORENZ_ROOT_CACHE between runs.

# Debian's own suites from apt's configuration, as one-line sources.
debian_sources() {
	apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' \
		'Identifier: Packages' 'Origin: Debian' "Architecture: $(dpkg --print-architecture)" |
		sort -u | sed 's/^/deb /'
}

# minimal_root HOOK [mmdebstrap options]: makes a minbase root of this
# machine's suite, runs HOOK with the root's path while the root stands
# (with /proc and /dev mounted in it), then throws the root away. Fails
# when the root cannot be made or HOOK fails; the log is then shown.
minimal_root() {
	local hook=$1 cache=${LORENZ_ROOT_CACHE:-/var/cache/lorenz-minimal-root} dir suite status=0
	shift
	apt_need mmdebstrap
	dir=$(mktemp -d)
	[ -n "$(debian_sources)" ] || apt_get update -qq
	debian_sources >"$dir/sources.list"
	[ -s "$dir/sources.list" ] || { echo "apt has no Debian source" >&2; rm -rf "$dir"; return 1; }
	suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
	mkdir -p "$cache"
	mmdebstrap --variant=minbase --skip=download/empty "$@" \
		--setup-hook="mkdir -p '$cache' \"\$1/var/cache/apt/archives\"" \
		--setup-hook="sync-in '$cache' /var/cache/apt/archives/" \
		--customize-hook="$hook \"\$1\"" \
		--customize-hook="sync-out /var/cache/apt/archives '$cache'" \
		"$suite" /dev/null - <"$dir/sources.list" >"$dir/log" 2>&1 || status=$?
	[ $status -eq 0 ] || cat "$dir/log" >&2
	rm -rf "$dir"
	return $status
}

# in_root ROOT COMMAND...: runs the command in the root, as root there, with
# a plain environment.
in_root() {
	chroot "$1" env -i HOME=/root PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin LANG=C.UTF-8 \
		${DISPLAY:+DISPLAY=$DISPLAY} "${@:2}"
}
