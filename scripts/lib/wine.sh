# Wine in the project's private prefix, quiet, without the Mono and Gecko
# installers, and writing no menu entries outside the prefix. Sourced, not
# run, from the project's root: it only defines.
WINE_PACKAGES="wine wine64"

# Points Wine at the private prefix, making it on first use, and ends any
# Wine desktop left running: it would keep the display it started on.
wine_use() {
	export WINEPREFIX=$PWD/build/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
	if [ ! -f "$WINEPREFIX/system.reg" ]; then
		env -u DISPLAY wineboot -i >/dev/null 2>&1
		wineserver -w
	fi
	wine_stop
}

wine_stop() { wineserver -k 2>/dev/null || true; }
