#!/usr/bin/env bash
# Builds the page into build/web/page/ with Debian's emscripten from the
# program's own sources, then runs the web tests on it in Chromium, Firefox
# and WebKit: scripts/web.sh [--no-tests]
# build/web/page/ holds the page alone: serve it from any static web server
# (where it installs as an app and works offline), copy it, or open its
# index.html from disk.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib/common.sh
no_tests_option "$@" || usage "scripts/web.sh [--no-tests]"
need_packages $BUILD_PACKAGES $WEB_PACKAGES
need_esbuild
configure web
build web
echo "built build/web/page/index.html"
[ "${1:-}" != --no-tests ] || exit 0

# The tests are registered in the tests' folder, which needs googletest to
# configure; what they call needs no more than the tools.
need_packages $TOOLS_PACKAGES $GTEST_PACKAGES $BROWSER_PACKAGES
need_puppeteer
configure test
# What the web tests are handed besides the page: the memory rendering,
# the picture comparator and the virtual display for WebKit.
build test --target web_tools
run_tests browsers
