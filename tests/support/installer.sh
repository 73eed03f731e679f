# What the installer's tests under Wine share, sourced by each: a prefix
# booted once, a fresh copy of it for each case, and the looks at it that
# a careful administrator takes. Defines, and boots the prefix; the sourcing
# test names itself in TEST and runs its cases with run_cases.
export WINEDEBUG=-all
# No Mono or Gecko installers; no menu entries written outside the prefix.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
top=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$top"' EXIT
export WINEPREFIX=$top/booted
env -u DISPLAY wineboot -i >/dev/null 2>&1
wineserver -w

KEY='Software\Microsoft\Windows\CurrentVersion\Uninstall\lorenz'
PROGRAMS='Microsoft/Windows/Start Menu/Programs'

fail() { echo "$TEST, $case: $*" >&2; exit 1; }

. "$(dirname "${BASH_SOURCE[0]}")/deadline.sh"

# A fresh prefix: the booted one, its unchanging files linked, not copied.
fresh_prefix() {
	wineserver -k 2>/dev/null || true
	export WINEPREFIX=$top/$case
	rm -rf "$WINEPREFIX"
	cp -al "$top/booted" "$WINEPREFIX"
	local f
	for f in "$WINEPREFIX"/*.reg; do cp --remove-destination "$top/booted/${f##*/}" "$f"; done
	c=$WINEPREFIX/drive_c
	user_home=$(echo "$c"/users/*/AppData/Local | sed 's|/AppData/Local$||')
	[ -d "$user_home" ] || fail "no user folder in the prefix"
}

w() { env -u DISPLAY wine "$@"; }
# Asks Wine's registry, as reg query ARGS...: its output and status 0 where
# the key or value is there, status 1 where reg says it is not. Anything
# else is Wine failing to run reg on a busy machine, which would read as an
# absent entry: asked again, and a test failure if it goes on.
REG_ABSENT='^reg: Unable to find the specified registry (key|value)$'
reg_ask() {
	local try status out=$top/reg.out
	for try in 1 2 3; do
		status=0
		w reg query "$@" >"$out" 2>&1 || status=$?
		tr -d '\r' <"$out" >"$out.text"
		[ $status -eq 0 ] && { cat "$out.text"; return 0; }
		[ $status -eq 1 ] && grep -qE "$REG_ABSENT" "$out.text" && return 1
	done
	fail "reg query $* gave status $status: $(cat "$out.text")"
}
# The value NAME of the entry under ROOT (HKLM or HKCU), empty when none.
entry_value() { reg_ask "$1\\$KEY" /v "$2" | sed -n "s/^ *$2 *REG_[A-Z]* *//p"; }
has_entry() { reg_ask "$1\\$KEY" >/dev/null; }
run_setup() { w "$@"; }

# Wine's own start (ShellExecuteEx, under cmd's start) fails now and then
# with an internal error when the machine is busy; the line has then
# changed nothing (the quiet uninstall says status 2 before it removes
# anything) and runs again. Its output goes on to standard error.
WINE_GLITCH='ShellExecuteEx failed: Internal error'
again_on_glitch() {
	local try status out=$top/glitch.out
	for try in 1 2 3; do
		status=0
		"$@" 2>"$out" || status=$?
		grep -qF "$WINE_GLITCH" "$out" && [ $try -lt 3 ] && continue
		cat "$out" >&2
		return $status
	done
}
# Runs the entry's QuietUninstallString as a deployment tool does, waiting
# for it, as it stands or with "cmd" through cmd /c: quiet_uninstall ROOT [cmd]
quiet_uninstall() {
	has_entry "$1" || fail "no entry under $1"
	again_on_glitch w "$deploy" reg "$1\\$KEY" QuietUninstallString ${2:-}
}
# Runs a command line whole, as a deployment tool does: deploy LINE [cmd]
deploy() {
	printf '%s\n' "$1" >"$c/deploy-line.txt"
	again_on_glitch w "$deploy" file 'C:\deploy-line.txt' ${2:-}
}
# The installer as Windows names it, for such lines: through drive Z:, which
# Wine maps onto /. Worked out here, as winepath starts a Wine process that
# can fail beside an uninstaller still ending, and its message became the path.
setup_path() { printf 'Z:%s' "${setup//\//\\}"; }
# Every file under DIR with its checksum, to compare before and after.
sums() { (cd "$1" && find . -type f -print0 | sort -z | xargs -0r sha256sum; find . | sort); }
# What an administrator compares before and after a step: the files under
# each DIR and both entries, whole: state DIR...
state() {
	local d
	for d; do echo "$d:"; sums "$d"; done
	reg_ask "HKLM\\$KEY" /s || true
	reg_ask "HKCU\\$KEY" /s || true
}
# The temporary folders' copies of the uninstaller, which must not stay.
no_copy_left() {
	[ -z "$(find "$c" -name 'lorenz-uninstall*')" ] || fail "left: $(find "$c" -name 'lorenz-uninstall*')"
}

# Nothing of an installation in DIR (a Unix path) nor its entry under ROOT
# nor its shortcut LINK: gone DIR ROOT LINK
gone() {
	[ ! -e "$1" ] || fail "left behind in $1: $(ls -A "$1")"
	! has_entry "$2" || fail "the Apps & features entry under $2 is left"
	[ ! -e "$3" ] || fail "the shortcut is left"
}

# Each CASE, a function of the test's, in a fresh prefix: run_cases CASE...
run_cases() {
	local start
	for case; do
		start=$SECONDS
		fresh_prefix
		$case
		wineserver -k 2>/dev/null || true
		rm -rf "$WINEPREFIX"
		echo "$case: passed in $((SECONDS - start)) s"
	done
}
