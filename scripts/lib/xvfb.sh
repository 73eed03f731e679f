# A private virtual X server with a scratch folder ($work), and a wait for a
# window's picture. Sourced, not run: it only defines. The caller starts
# them with start_xvfb and sets its own EXIT trap that calls stop_xvfb.
TITLE="Lorenz attrractor - projected view"
work=
xpid=

# Makes $work, starts Xvfb at depth 24 on a free display and exports DISPLAY.
start_xvfb() {
	local num
	work=$(mktemp -d)
	mkfifo "$work/fd"
	Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/fd" 2>/dev/null &
	xpid=$!
	read -r num <"$work/fd"
	export DISPLAY=":$num"
}

stop_xvfb() {
	[ -z "$xpid" ] || kill "$xpid" 2>/dev/null || true
	[ -z "$work" ] || rm -rf "$work"
}

# capture WIN: the window's pixels, now, in $work/shot.pnm.
capture() {
	xwd -silent -id "$1" | xwdtopnm 2>/dev/null >"$work/shot.pnm"
}

# Waits until two captures of the window a moment apart agree and are not
# all black; the last is left in $work/shot.pnm.
settle() {
	local win=$1 prev= cur
	for _ in $(seq 100); do
		sleep 0.3
		capture "$win"
		cur=$(md5sum <"$work/shot.pnm")
		if [ "$cur" = "$prev" ] && [ "$(ppmhist -noheader "$work/shot.pnm" | wc -l)" -gt 1 ]; then
			return 0
		fi
		prev=$cur
	done
	echo "the window did not settle" >&2
	return 1
}

# wait_for_shot WIN OLD.pnm: waits until the window no longer shows OLD.
wait_for_shot() {
	local win=$1 old=$2
	for _ in $(seq 600); do
		capture "$win"
		cmp -s "$work/shot.pnm" "$old" || return 0
		sleep 0.2
	done
	return 1
}

# shows WIN WANT.pnm [LEVELS]: waits, two minutes at most, until the window
# shows WANT, every colour component within LEVELS (0 unless told); a slow
# program's half-drawn frames pass by meanwhile. Lit pixels are far from
# black, so a difference of a level or two never lights or darkens one.
shows() {
	local win=$1 want=$2 levels=${3:-0} diff
	for _ in $(seq 600); do
		capture "$win"
		cmp -s "$work/shot.pnm" "$want" && return 0
		diff=$(pamarith -difference "$want" "$work/shot.pnm" 2>/dev/null | pamsumm -max -brief 2>/dev/null) || diff=255
		[ "${diff%.*}" -le "$levels" ] && return 0
		sleep 0.2
	done
	echo "the window's colours differ by up to $diff levels (allowed: $levels)" >&2
	return 1
}
