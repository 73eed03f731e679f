# The Debian packages that each job needs, by name; scripts/lib/apt.sh
# installs them. Sourced, not run: it only defines.

BUILD_PACKAGES="cmake make g++ freeglut3-dev"
# The private Xvfb, the capture and the key presses of the commands that
# take pictures; the benchmarks; what configuring the tests' folder takes;
# then everything the tests need.
TOOLS_PACKAGES="$BUILD_PACKAGES libx11-dev xvfb xauth xdotool x11-apps"
BENCH_PACKAGES="libbenchmark-dev"
GTEST_PACKAGES="googletest libgtest-dev"
TEST_PACKAGES="$TOOLS_PACKAGES $BENCH_PACKAGES $GTEST_PACKAGES git groff-base man-db bsdextrautils desktop-file-utils appstream file dpkg-dev lintian netpbm"
