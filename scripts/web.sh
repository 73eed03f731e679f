#!/usr/bin/env bash
# Builds the page into build/web/page/ with Debian's emscripten from the
# program's own sources, then runs the web tests on it in Chromium, Firefox
# and WebKit: scripts/web.sh [--no-tests]
# build/web/page/ holds the page alone: serve it from any static web server
# (where it installs as an app and works offline), copy it, or open its
# index.html from disk.
set -euo pipefail
cd "$(dirname "$0")/.."
for lib in packages apt cm args web; do . "scripts/lib/$lib.sh"; done
args_no_tests "$@" || args_usage "scripts/web.sh [--no-tests]"
apt_need $BUILD_PACKAGES $WEB_PACKAGES
web_need_esbuild
cm_configure web
cm_build web
# The floor beside the page (bench/floor/): the first picture's bytes are
# held to its bytes.
cm_build web --target floor_page
echo "built build/web/page/index.html"
[ "${1:-}" != --no-tests ] || exit 0

# The tests are registered in the tests' folder, which needs googletest to
# configure; what they call needs no more than the tools.
apt_need $TOOLS_PACKAGES $GTEST_PACKAGES $BROWSER_PACKAGES
web_need_puppeteer
cm_configure test
# What the web tests are handed besides the page: the memory rendering,
# the picture comparator and the virtual display for WebKit.
cm_build test --target web_tools
cm_test browsers
