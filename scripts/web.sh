#!/usr/bin/env bash
# Builds the page into build/web/ with Debian's emscripten from the
# program's own sources, then runs the web tests on it in Chromium, Firefox
# and WebKit: scripts/web.sh [--no-tests]
# build/web/index.html works from disk or from any static web server.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/common.sh
no_tests_option "$@" || usage "scripts/web.sh [--no-tests]"
need_packages $BUILD_PACKAGES $WEB_PACKAGES
need_puppeteer
configure web
build web
echo "built build/web/index.html"
[ "${1:-}" != --no-tests ] || exit 0

need_packages $TEST_PACKAGES $BROWSER_PACKAGES
configure test
build test --target expected_frame
run_tests web
