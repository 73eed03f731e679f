# Debian's emscripten for the page, esbuild from npm for its script, and
# what its tests drive: Debian's Chromium and Firefox through puppeteer-core
# from npm, and WebKitGTK through its WebDriver. Sourced, not run, from the
# project's root: it only defines.
WEB_PACKAGES="emscripten"
# The browsers, and fonts for the page's languages whose scripts a minimal
# system has none for (Devanagari; Chinese and Japanese), so that the tests
# lay out their words as a student's machine does.
BROWSER_PACKAGES="chromium firefox-esr webkit2gtk-driver fonts-lohit-deva fonts-wqy-microhei ffmpeg"

# node and npm: Debian's when there are none, else the machine's own.
web_need_node() {
	command -v node >/dev/null && command -v npm >/dev/null && return 0
	apt_need nodejs npm
}

# The page's build's own npm packages under web/build/, as its lock file
# pins them: esbuild, which joins the page's modules into its script, and
# the Fluent library, which reads the catalogues; again when any is missing.
web_need_esbuild() {
	web_need_node
	npm ls --prefix web/build >/dev/null 2>&1 && return 0
	cm_quietly build/logs/npm-page.log npm ci --prefix web/build --no-audit --no-fund
}

# The tests' npm packages under tests/web/, as their lock file pins them:
# puppeteer-core, which downloads no browser, lighthouse and axe-core.
web_need_puppeteer() {
	web_need_node
	[ -f tests/web/node_modules/puppeteer-core/package.json ] && return 0
	cm_quietly build/logs/npm.log npm ci --prefix tests/web --no-audit --no-fund
}
