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

const char *const TITLE = "Lorenz attrractor - projected view";
const char *const HELP = "Arrow keys to rotate.\nR key to redraw.\n";

void launch_program(Viewer &v, const std::string &path, Launch run, const std::string &ready)
{
	XServer &x = xserver();
	run.env.push_back(x.env());
	start(v.proc, path, run);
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

static uint32_t be32(const unsigned char *p)
{
	return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3];
}

static int shift_of(uint32_t mask)
{
	int s = 0;
	while (mask && !(mask & 1)) {
		mask >>= 1;
		s++;
	}
	return s;
}

// xwd's dump: a header of big-endian words, the window name, a colour
// map, then ZPixmap rows of 32-bit pixels in the byte order it names.
static Canvas parse_xwd(const std::string &d)
{
	Canvas c;
	const unsigned char *p = (const unsigned char *)d.data();
	if (d.size() < 100)
		return c;
	uint32_t hsize = be32(p), w = be32(p + 16), h = be32(p + 20), order = be32(p + 28);
	uint32_t bpp = be32(p + 44), bpl = be32(p + 48);
	uint32_t rmask = be32(p + 56), gmask = be32(p + 60), bmask = be32(p + 64);
	uint32_t ncolors = be32(p + 76);
	size_t off = hsize + 12 * (size_t)ncolors;
	if (bpp != 32 || d.size() < off + (size_t)bpl * h)
		return c;
	c.w = (int)w;
	c.h = (int)h;
	c.px.resize((size_t)w * h);
	for (uint32_t y = 0; y < h; y++)
		for (uint32_t x = 0; x < w; x++) {
			const unsigned char *q = p + off + (size_t)y * bpl + 4 * x;
			uint32_t v = order ? be32(q) : (uint32_t)q[3] << 24 | (uint32_t)q[2] << 16 | (uint32_t)q[1] << 8 | q[0];
			uint32_t red = (v & rmask) >> shift_of(rmask), green = (v & gmask) >> shift_of(gmask),
				 blue = (v & bmask) >> shift_of(bmask);
			c.px[(size_t)y * w + x] = red << 16 | green << 8 | blue;
		}
	return c;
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
	char id[32];
	snprintf(id, sizeof id, "0x%lx", (unsigned long)v.win.id);
	Child c;
	run_to_end(c, "/usr/bin/xwd", Launch{{"-silent", "-id", id, "-display", xserver().name}, {}, {}, {}});
	return parse_xwd(c.text);
}

std::string wait_for_picture(const Viewer &v, const Canvas &want, int ms)
{
	auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
	std::string diff;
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
	srand((unsigned)seed);
}

void mirror_orbit()
{
	get_orbit();
}


void WindowTest::shows(const char *what)
{
	EXPECT_EQ(wait_for_picture(v, expected(rv, th, ph, w, h)), "") << what;
}

void WindowTest::arrows(int n, const std::string &key, int th2, int ph2)
{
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
