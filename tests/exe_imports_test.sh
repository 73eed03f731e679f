#!/usr/bin/env bash
# The Windows exe needs no DLL beyond those every Windows has:
# tests/exe_imports_test.sh path/to/lorenz.exe
set -euo pipefail
allowed="advapi32.dll gdi32.dll kernel32.dll msvcrt.dll opengl32.dll user32.dll winmm.dll"
dlls=$(x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u)
[ -n "$dlls" ] || { echo "no imports read from $1" >&2; exit 1; }
bad=0
for d in $dlls; do
	case " $allowed " in
	*" $d "*) ;;
	*) echo "$1 needs $d, which not every Windows has" >&2; bad=1 ;;
	esac
done
[ $bad -eq 0 ] && echo "imports: $(echo $dlls)"
exit $bad
