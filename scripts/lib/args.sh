# What a command accepts on its command line, and saying so when it is not
# that. Sourced, not run: it only defines.

# args_usage TEXT: says what the command accepts, and ends it.
args_usage() {
	echo "usage: $*" >&2
	exit 2
}

# Whether the arguments are none, or --no-tests alone.
args_no_tests() {
	[ $# -eq 0 ] || { [ $# -eq 1 ] && [ "$1" = --no-tests ]; }
}

# args_count DEFAULT "$@": the one optional argument, a whole number
# from 1 to 99999, or DEFAULT without one; fails on anything else.
args_count() {
	local n=${2:-$1}
	[ $# -le 2 ] && [[ $n =~ ^[1-9][0-9]{0,4}$ ]] && echo "$n"
}
