# Wine in the project's private prefix, quiet and without the Mono and Gecko
# installers. Sourced, not run, from the project's root.
export WINEPREFIX=$PWD/build-win64/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

# Creates the prefix on first use, then ends any Wine desktop left running:
# it would keep the display it started on.
prepare_wine() {
	if [ ! -f "$WINEPREFIX/system.reg" ]; then
		env -u DISPLAY wineboot -i >/dev/null 2>&1
		wineserver -w
	fi
	wineserver -k 2>/dev/null || true
}
