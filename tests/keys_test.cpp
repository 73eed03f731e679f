/*
 * Calls the viewer's key, reshape and start-up handlers directly, with no window, then checks the
 * globals they change and the GL and GLUT calls recorded in gl_calls. The angles ith and iph, the
 * parameter r and the orbit store xx, yy, zz are shared by the whole program, so a test sets what
 * it needs first. Tests that follow the view go through angles(), which sets it and empties the
 * record in one step.
 */
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include "app.h"
#include "model.h"
#include "support/fakegl.h"
#include "view.h"

namespace {

int redisplays()
{
	int n = 0;
	for (const Call &c : gl_calls)
		n += c.op == REDISPLAY;
	return n;
}

// Must come before the key under test: it also drops the calls recorded so far, so the counts read
// afterwards start from here.
void angles(int th, int ph)
{
	ith = th;
	iph = ph;
	gl_calls.clear();
}

struct Special {
	int code;
	int th, ph;          // before
	int th2, ph2;        // after
	int redisplays;
};

class SpecialKeys : public testing::TestWithParam<Special> {};

TEST_P(SpecialKeys, TurnTheViewWithinItsLimits)
{
	const Special &s = GetParam();
	angles(s.th, s.ph);
	SpecialInput(s.code, 17, -4);
	EXPECT_EQ(ith, s.th2);
	EXPECT_EQ(iph, s.ph2);
	EXPECT_EQ(redisplays(), s.redisplays);
	EXPECT_EQ(gl_calls.size(), (size_t)s.redisplays);  // nothing else
}

// A press at a limit leaves the angle there but still asks for one redraw: Down at 90 gives 90,
// and Left at 360 gives 360, with no wrap to 0. Codes other than the four arrows change nothing
// and ask for none.
INSTANTIATE_TEST_SUITE_P(Table, SpecialKeys, testing::Values(
	Special{GLUT_KEY_LEFT, 10, 30, 10, 31, 1},
	Special{GLUT_KEY_UP, 10, 30, 9, 30, 1},
	Special{GLUT_KEY_RIGHT, 10, 30, 10, 29, 1},
	Special{GLUT_KEY_DOWN, 10, 30, 11, 30, 1},
	Special{GLUT_KEY_DOWN, 89, 0, 90, 0, 1},
	Special{GLUT_KEY_DOWN, 90, 0, 90, 0, 1},
	Special{GLUT_KEY_UP, 1, 0, 0, 0, 1},
	Special{GLUT_KEY_UP, 0, 0, 0, 0, 1},
	Special{GLUT_KEY_LEFT, 45, 359, 45, 360, 1},
	Special{GLUT_KEY_LEFT, 45, 360, 45, 360, 1},
	Special{GLUT_KEY_RIGHT, 45, 360, 45, 359, 1},
	Special{GLUT_KEY_RIGHT, 45, -359, 45, -360, 1},
	Special{GLUT_KEY_RIGHT, 45, -360, 45, -360, 1},
	Special{GLUT_KEY_LEFT, 45, -360, 45, -359, 1},
	Special{GLUT_KEY_F1, 10, 30, 10, 30, 0},
	Special{GLUT_KEY_F12, 10, 30, 10, 30, 0},
	Special{GLUT_KEY_PAGE_UP, 10, 30, 10, 30, 0},
	Special{GLUT_KEY_PAGE_DOWN, 10, 30, 10, 30, 0},
	Special{GLUT_KEY_HOME, 10, 30, 10, 30, 0},
	Special{GLUT_KEY_END, 10, 30, 10, 30, 0},
	Special{GLUT_KEY_INSERT, 10, 30, 10, 30, 0},
	Special{0, 10, 30, 10, 30, 0},
	Special{-1, 10, 30, 10, 30, 0},
	Special{INT_MAX, 10, 30, 10, 30, 0},
	Special{INT_MIN, 10, 30, 10, 30, 0}));

struct Presses { int code, presses, th, ph; };

TEST(SpecialKeys, LimitsFromTheStartValuesHold)
{
	// Each count is the exact distance from the start values to a limit, as in 30 - 390 = -360 for
	// Right, so the last press is the one that reaches it.
	const Presses runs[] = {
		{GLUT_KEY_DOWN, 80, 90, 30}, {GLUT_KEY_UP, 10, 0, 30},
		{GLUT_KEY_LEFT, 330, 10, 360}, {GLUT_KEY_RIGHT, 390, 10, -360},
	};
	for (const Presses &run : runs) {
		angles(ITH0, IPH0);
		for (int i = 0; i < run.presses; i++)
			SpecialInput(run.code, 0, 0);
		EXPECT_EQ(ith, run.th) << run.code;
		EXPECT_EQ(iph, run.ph) << run.code;
		for (int i = 0; i < 1000; i++)
			SpecialInput(run.code, 0, 0);
		EXPECT_EQ(ith, run.th) << run.code;
		EXPECT_EQ(iph, run.ph) << run.code;
		EXPECT_EQ(redisplays(), run.presses + 1000);  // a redraw for every press
	}
}

TEST(Keyboard, KeysWithoutAMeaningDoNothing)
{
	r = 28.0;
	run_orbit(16384);
	std::vector<double> before(yy, yy + NPTS);
	for (int code = 0; code < 256; code++) {
		// 27 is Esc; it and Q would end the test process, and R would replace the orbit.
		if (code == 27 || code == 'Q' || code == 'q' || code == 'R' || code == 'r')
			continue;
		angles(ITH0, IPH0);
		keyboard((unsigned char)code, 0, 0);
		ASSERT_TRUE(gl_calls.empty()) << "code " << code;
		ASSERT_EQ(ith, ITH0);
		ASSERT_EQ(iph, IPH0);
	}
	EXPECT_EQ(std::memcmp(before.data(), yy, sizeof yy), 0);
}

TEST(Keyboard, RInEitherCaseDrawsTheNextOrbitUnderTheSameAngles)
{
	r = 28.0;
	for (unsigned char key : {'R', 'r'}) {
		// Seeds, passes over the first orbit and keeps the second, which is what the key must
		// produce from the same position.
		srand(99);
		get_orbit();
		std::vector<double> x2(NPTS), y2(NPTS), z2(NPTS);
		get_orbit();  // the next value of the same sequence
		std::memcpy(x2.data(), xx, sizeof xx);
		std::memcpy(y2.data(), yy, sizeof yy);
		std::memcpy(z2.data(), zz, sizeof zz);

		// Rewinds to that position in the random sequence, with one orbit drawn, so that the key's
		// own draw is the second.
		srand(99);
		get_orbit();
		for (int i = 0; i < NPTS; i++)
			xx[i] = yy[i] = zz[i] = NAN;  // nothing of the old store may remain
		angles(37, -123);
		keyboard(key, 5, 5);
		EXPECT_EQ(std::memcmp(x2.data(), xx, sizeof xx), 0) << key;
		EXPECT_EQ(std::memcmp(y2.data(), yy, sizeof yy), 0) << key;
		EXPECT_EQ(std::memcmp(z2.data(), zz, sizeof zz), 0) << key;
		ASSERT_EQ(gl_calls.size(), 1u);
		EXPECT_EQ(gl_calls[0].op, REDISPLAY);
		EXPECT_EQ(ith, 37);
		EXPECT_EQ(iph, -123);
	}
}

class Quit : public testing::TestWithParam<int> {};

TEST_P(Quit, EndsWithStatusZero)
{
	// The handler ends the process, so googletest runs it in a child and checks the exit status
	// there.
	EXPECT_EXIT(keyboard((unsigned char)GetParam(), 0, 0), testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Keys, Quit, testing::Values(27, 'q', 'Q'));

TEST(Reshape, PixelExactTransformAtEverySize)
{
	const int sizes[][2] = {{800, 600}, {400, 300}, {1000, 800}, {1, 1}, {0, 0}, {0, 600},
				{32767, 1}, {INT_MAX, INT_MAX}};
	for (auto &s : sizes) {
		gl_calls.clear();
		resize(s[0], s[1]);
		ASSERT_EQ(gl_calls.size(), 3u);  // and no redisplay of its own
		const Call &v = gl_calls[0], &l = gl_calls[1], &o = gl_calls[2];
		EXPECT_EQ(v.op, VIEWPORT);
		EXPECT_EQ(v.v[0], 0);
		EXPECT_EQ(v.v[1], 0);
		EXPECT_EQ(v.v[2], s[0]);
		EXPECT_EQ(v.v[3], s[1]);
		EXPECT_EQ(l.op, LOAD_IDENTITY);
		EXPECT_EQ(o.op, ORTHO);
		// Half a pixel of shift puts whole coordinates on pixel centres: at width 800 the box runs
		// from -0.5 to 799.5, 800 units for 800 pixels. The bottom edge has the larger y, so y
		// grows downwards. The subtraction is done in double, so INT_MAX does not overflow.
		const double want[] = {-0.5, s[0] - 0.5, s[1] - 0.5, -0.5, -1.0, 1.0};
		for (int i = 0; i < 6; i++)
			EXPECT_EQ(o.v[i], want[i]) << s[0] << "x" << s[1] << " argument " << i;
	}
}

TEST(Init, SetsClearColourAndTransformThenTheFirstOrbit)
{
	r = 28.0;
	gl_calls.clear();
	testing::internal::CaptureStdout();
	// Init may run across a change of second, so the clock is read on both sides and either
	// reading may be the seed.
	time_t before = time(nullptr);
	Init();
	time_t after = time(nullptr);
	// Literal, as is the title below: the other tests take both from app.h,
	// so a slip there must show here.
	EXPECT_EQ(testing::internal::GetCapturedStdout(), "Arrow keys to rotate.\nR key to redraw.\n");
	ASSERT_EQ(gl_calls.size(), 2u);
	EXPECT_EQ(gl_calls[0].op, CLEAR_COLOR);
	const double black[] = {0, 0, 0, 1}, box[] = {0, 800, 600, 0, -1, 1};
	for (int i = 0; i < 4; i++)
		EXPECT_EQ(gl_calls[0].v[i], black[i]);
	EXPECT_EQ(gl_calls[1].op, ORTHO);
	for (int i = 0; i < 6; i++)
		EXPECT_EQ(gl_calls[1].v[i], box[i]);
	// Seeded from the clock in seconds, then one draw for the first orbit.
	std::vector<double> got(xx, xx + NPTS);
	bool same = false;
	for (time_t t : {before, after}) {
		srand((unsigned)t);
		get_orbit();
		same |= std::memcmp(got.data(), xx, sizeof xx) == 0;
	}
	EXPECT_TRUE(same);
}

// The window manager shows it; the triple r has always been there.
TEST(Title, AsTheWindowShowsIt)
{
	EXPECT_STREQ(TITLE, "Lorenz attrractor - projected view");
}

}  // namespace
