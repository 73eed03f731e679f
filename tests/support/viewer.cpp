/*
 * Drives a viewer process through its real window and compares what it shows with frames rendered
 * in memory. A launch fills in the Viewer, keys then go to the focused window, and captures are
 * repeated until the picture matches. WindowTest sends the keys, records the angles they should
 * give and waits for that frame.
 */
#include <gtest/gtest.h>

#include "viewer.h"

#include <GL/gl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "app.h"
#include "fakegl.h"
#include "state.h"
#include "model.h"
#include "view.h"

const std::string HELP = std::string(HELP_ROTATE) + "\n" + HELP_REDRAW + "\n";

void launch_program(Viewer &v, const std::string &path, Launch run, const std::string &ready)
{
	XServer &x = xserver();
	run.env.push_back(x.env());
	start(v.proc, path, run);
	// A failed ASSERT leaves only this function, so callers check HasFatalFailure before they use
	// the window.
	ASSERT_TRUE(wait_for_text(v.proc, ready, 60000)) << v.proc.text;
	v.win = find_window(x.dpy, TITLE, 30000);
	ASSERT_NE(v.win.id, 0u) << "no window titled " << TITLE;
}

void launch(Viewer &v, const std::vector<std::string> &args, long seed)
{
	v.seed = seed;
	launch_program(v, LORENZ_BIN, Launch{args, {
		"LD_PRELOAD=" FIXTIME_LIB, "FIXTIME_SECONDS=" + std::to_string(seed),
		// GL and X keep their allocations to the end; the preload comes first.
		"ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0"}, {}, {}}, HELP);
}

void point_at(const Viewer &v)
{
	point_into(xserver().dpy, v.win.id);
}

void press(const std::vector<std::string> &keys)
{
	std::vector<std::string> args = {"key", "--delay", "0"};
	args.insert(args.end(), keys.begin(), keys.end());
	Child c;
	run_to_end(c, "/usr/bin/xdotool", Launch{args, {xserver().env()}, {}, {}}, 120000);
	ASSERT_EQ(c.status, 0) << "xdotool key";
}

std::vector<std::string> times(int n, const std::string &key)
{
	return std::vector<std::string>((size_t)n, key);
}

void resize_window(const Viewer &v, int w, int h)
{
	set_window_size(xserver().dpy, v.win.id, w, h);
}

Canvas capture(const Viewer &v)
{
	return capture_window(xserver().name, v.win.id);
}

std::string wait_for_picture(const Viewer &v, const Canvas &want, int ms)
{
	auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
	std::string diff;
	// Captures at least once even when ms is 0, since the deadline is tested after the comparison.
	do {
		diff = compare(want, capture(v));
		if (diff.empty())
			return diff;
		std::this_thread::sleep_for(std::chrono::milliseconds(50));
	} while (std::chrono::steady_clock::now() < end);
	return diff;
}

void mirror_seed(double rv, long seed)
{
	r = rv;
	// Seeding restarts the sequence, so it comes before the first mirror_orbit.
	srand((unsigned)seed);
}

void mirror_orbit()
{
	get_orbit();
}


void WindowTest::shows(const char *what)
{
	// expected draws the orbit in the store, which must already be the one the window shows.
	EXPECT_EQ(wait_for_picture(v, expected(rv, th, ph, w, h)), "") << what;
}

void WindowTest::arrows(int n, const std::string &key, int th2, int ph2)
{
	// The angles are stated by the caller, not computed: 85 presses of Down from 10 are expected
	// to stop at 90.
	press(times(n, key));
	th = th2;
	ph = ph2;
}

void WindowTest::turns(std::initializer_list<Turn> list)
{
	for (const Turn &t : list) {
		arrows(t.n, t.key, t.th, t.ph);
		shows(t.what);
	}
}
