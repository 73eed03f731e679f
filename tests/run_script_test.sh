#!/usr/bin/env bash
# Without an X display the run command says what to do, and fails.
set -uo pipefail
script=$1
err=$(env -u DISPLAY bash "$script" 28 2>&1 >/dev/null </dev/null)
status=$?
[ "$status" -eq 1 ] || { echo "status $status"; exit 1; }
for want in "no X display" "ssh -X" "xvfb-run" "sudo apt update && sudo apt install xvfb"; do
	grep -qF "$want" <<<"$err" || { echo "the message lacks: $want"; echo "$err"; exit 1; }
done
echo "explained"
