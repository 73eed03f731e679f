#!/usr/bin/env bash
# The package helpers that every command uses (scripts/lib/apt.sh, arch.sh):
# packages installed for several architectures, the table of machines, and a
# busy apt: tests/packages_lib_test.sh SCRIPTS_LIB
set -euo pipefail
. "$1/apt.sh"
. "$1/arch.sh"
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
fail() { echo "$*" >&2; exit 1; }

# dpkg as it answers where freeglut's development package is installed for
# amd64, i386 and arm64, and a package of all architectures.
cat >"$fake/dpkg-query" <<'FAKE'
#!/bin/sh
for p; do :; done
case "$p" in
libglut-dev) printf 'amd64 %s\ni386 %s\narm64 %s\n' "$V" "$V" "$V" ;;
libglut-dev:amd64 | libglut-dev:i386 | libglut-dev:arm64) printf '%s %s\n' "${p#*:}" "$V" ;;
cmake-data) printf 'all %s\n' "$V" ;;
*) exit 1 ;;
esac
FAKE
printf '#!/bin/sh\necho amd64\n' >"$fake/dpkg"
chmod +x "$fake/dpkg-query" "$fake/dpkg"
PATH=$fake:$PATH

export V="install ok installed"
for p in libglut-dev libglut-dev:i386 libglut-dev:arm64 cmake-data; do
	apt_installed "$p" || fail "$p reads as missing"
done
for p in libglut-dev:armhf nosuchpackage; do
	! apt_installed "$p" || fail "$p reads as installed"
done
export V="deinstall ok config-files"
! apt_installed libglut-dev || fail "a removed package reads as installed"

export V=3.4.0-1
[ "$(apt_version libglut-dev)" = 3.4.0-1 ] || fail "version: $(apt_version libglut-dev)"
[ "$(apt_version cmake-data)" = 3.4.0-1 ] || fail "version of an all package: $(apt_version cmake-data)"

# The table of other machines: every one, the packaged ones, a setting.
ARCH_TABLE=$fake/table
cat >"$ARCH_TABLE" <<'TABLE'
# arch triplet multiarch processor qemu package
arm64  aarch64-linux-gnu  aarch64-linux-gnu  aarch64  qemu-aarch64  yes
s390x  s390x-linux-gnu    s390x-linux-gnu    s390x    qemu-s390x    no
TABLE
[ "$(arch_list | tr '\n' ' ')" = "arm64 s390x " ] || fail "architectures: $(arch_list)"
[ "$(arch_list packaged)" = arm64 ] || fail "packaged: $(arch_list packaged)"
[ "$(arch_packaged)" = "amd64 arm64" ] || fail "package architectures: $(arch_packaged)"
[ "$(arch_setting s390x qemu)" = qemu-s390x ] || fail "qemu of s390x: $(arch_setting s390x qemu)"
[ "$(arch_setting arm64 triplet)" = aarch64-linux-gnu ] || fail "triplet of arm64"
! arch_setting mips qemu >/dev/null || fail "an architecture not in the table has a setting"

# A lock held by another process is waited for, and the wait is told.
APT_LOCKS="$fake/none $fake/lock"
touch "$fake/lock"
! apt_busy || fail "busy with no lock held"
flock "$fake/lock" sleep 3 &
held() { local i; for ((i = 0; i < 50; i++)); do apt_busy && return 0; sleep 0.1; done; return 1; }
held || fail "not busy while the lock is held"
start=$SECONDS
said=$(apt_wait 2>&1) || fail "gave up: $said"
grep -q "Waiting for another package manager" <<<"$said" || fail "said: $said"
[ $((SECONDS - start)) -ge 1 ] || fail "did not wait"
! apt_busy || fail "busy after the lock was let go"
[ -z "$(apt_wait 2>&1)" ] || fail "a free apt is waited for"

# It gives up after APT_WAIT seconds, and says why.
flock "$fake/lock" sleep 6 &
held || fail "not busy while the lock is held again"
APT_WAIT=2
! said=$(apt_wait 2>&1) || fail "did not give up"
grep -q "still busy after 2 s" <<<"$said" || fail "said: $said"
wait
echo "multiarch packages and a busy apt handled"
