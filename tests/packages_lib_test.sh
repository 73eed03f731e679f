#!/usr/bin/env bash
# The package helpers that every command uses: packages installed for several
# architectures, and a busy apt: tests/packages_lib_test.sh scripts/lib/packages.sh
set -euo pipefail
. "$1"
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
	installed "$p" || fail "$p reads as missing"
done
for p in libglut-dev:armhf nosuchpackage; do
	! installed "$p" || fail "$p reads as installed"
done
export V="deinstall ok config-files"
! installed libglut-dev || fail "a removed package reads as installed"

export V=3.4.0-1
[ "$(installed_version libglut-dev)" = 3.4.0-1 ] || fail "version: $(installed_version libglut-dev)"
[ "$(installed_version cmake-data)" = 3.4.0-1 ] || fail "version of an all package: $(installed_version cmake-data)"

# The table of other machines: every one, the packaged ones, a setting.
ARCH_TABLE=$fake/table
cat >"$ARCH_TABLE" <<'TABLE'
# arch triplet multiarch processor qemu package
arm64  aarch64-linux-gnu  aarch64-linux-gnu  aarch64  qemu-aarch64  yes
s390x  s390x-linux-gnu    s390x-linux-gnu    s390x    qemu-s390x    no
TABLE
[ "$(architectures | tr '\n' ' ')" = "arm64 s390x " ] || fail "architectures: $(architectures)"
[ "$(architectures packaged)" = arm64 ] || fail "packaged: $(architectures packaged)"
[ "$(package_architectures)" = "amd64 arm64" ] || fail "package architectures: $(package_architectures)"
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
said=$(wait_for_apt 2>&1) || fail "gave up: $said"
grep -q "Waiting for another package manager" <<<"$said" || fail "said: $said"
[ $((SECONDS - start)) -ge 1 ] || fail "did not wait"
! apt_busy || fail "busy after the lock was let go"
[ -z "$(wait_for_apt 2>&1)" ] || fail "a free apt is waited for"

# It gives up after APT_WAIT seconds, and says why.
flock "$fake/lock" sleep 6 &
held || fail "not busy while the lock is held again"
APT_WAIT=2
! said=$(wait_for_apt 2>&1) || fail "did not give up"
grep -q "still busy after 2 s" <<<"$said" || fail "said: $said"
wait
echo "multiarch packages and a busy apt handled"
