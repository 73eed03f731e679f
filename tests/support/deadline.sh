# How long a wait of the wine tests may last, a guard against a hang far
# beyond what the slowest machine takes, and the wait itself. Sourced.
DEADLINE=300
# Tries CONDITION... until it holds, DEADLINE seconds at the most: whether it did.
within_deadline() {
	local start=$SECONDS
	until "$@"; do
		[ $((SECONDS - start)) -lt $DEADLINE ] || return 1
		sleep 0.2
	done
}
