#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "model.h"
#include "support/exact.h"
#include "support/fakegl.h"
#include "support/frame.h"
#include "support/state.h"
#include "view.h"

namespace {

// The first and last are the ends of the accepted range: 19.98 and 150.02 are refused.
const double SOME_R[] = {19.99, 24.74, 28.0, 60.5, 145.0, 150.01};

void view(double rv, int th, int ph)
{
	set_view(rv, th, ph);
	// proj reads the stored sines and cosines, not the angles, so without this call it would still
	// use the previous view.
	set_trig();
}

Px at(double x, double y, double z)
{
	Px p;
	proj(x, y, z, p.x, p.y);
	return p;
}

const std::vector<Px> ONE = {{400, 500}};  // the origin alone

std::string show(Px p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }

struct Proj {
	int th, ph;
	double x, y, z;  // in units of r
	Px want;
};

class Projection : public testing::TestWithParam<Proj> {};

TEST_P(Projection, LandsOnTheCanvasPoint)
{
	const Proj &c = GetParam();
	// The scale is 250 / r and the coordinates are multiples of r, so r cancels and one expected
	// pixel serves all of them: 1.2 r is 300 pixels at any r.
	for (double rv : SOME_R) {
		view(rv, c.th, c.ph);
		EXPECT_EQ(show(at(c.x * rv, c.y * rv, c.z * rv)), show(c.want)) << "r = " << rv;
	}
}

// Traced for the first case: x = 1.2 is 300 pixels, 300 cos 30 = 259.8 puts it at column 660, and
// 300 sin 30 sin 10 = 26.0 at row 526. A z of 1.8 is 450 pixels, and 450 cos 10 = 443.2 above row
// 500 rounds to row 57.
INSTANTIATE_TEST_SUITE_P(Angles, Projection, testing::Values(
	Proj{10, 30, 1.2, 0, 0, {660, 526}}, Proj{10, 30, -1.2, 0, 0, {140, 474}},
	Proj{10, 30, 0, 1.2, 0, {550, 455}}, Proj{10, 30, 0, -1.2, 0, {250, 545}},
	Proj{10, 30, 0, 0, 1.8, {400, 57}}, Proj{10, 30, 1.3, 0, 0, {681, 528}},
	Proj{10, 30, 0, 0, 1.9, {400, 32}},
	Proj{0, 0, 1.2, 0, 0, {700, 500}}, Proj{0, 0, -1.2, 0, 0, {100, 500}},
	Proj{0, 0, 0, 1.2, 0, {400, 500}}, Proj{0, 0, 0, -1.2, 0, {400, 500}},
	Proj{0, 0, 0, 0, 1.8, {400, 50}},
	Proj{90, 0, 1.2, 0, 0, {700, 500}}, Proj{90, 0, 0, 1.2, 0, {400, 200}},
	Proj{90, 0, 0, -1.2, 0, {400, 800}}, Proj{90, 0, 0, 0, 1.8, {400, 500}},
	Proj{90, 30, 1.2, 0, 0, {660, 650}}, Proj{90, 30, -1.2, 0, 0, {140, 350}}));

// The one place that sets the start view: whatever a previous view or r
// left behind, it gives the program's start and 250 / r to the last bit.
TEST(Projection, StartViewIsTheProgramsStart)
{
	for (double rv : {19.99, 28.0, 99.96, 150.01}) {
		// Values that start_view would not produce, so a global it failed to set would show up
		// below.
		ith = 77;
		iph = -300;
		ixc = iyc = -1;
		scale = 0.0;
		r = rv;
		start_view();
		EXPECT_EQ(ith, 10);
		EXPECT_EQ(iph, 30);
		EXPECT_EQ(ixc, 400);
		EXPECT_EQ(iyc, 500);
		EXPECT_EQ(g17(scale), g17(250.0 / rv)) << rv;
	}
	r = 28.0;
	start_view();
	EXPECT_EQ(g17(scale), "8.9285714285714288");
}

TEST(Projection, OriginIsTheCanvasOriginAtEveryAngle)
{
	for (int th = 0; th <= 90; th += 5)
		for (int ph = -360; ph <= 360; ph += 15) {
			// The origin has nothing to rotate, so only the offsets and the rounding half remain:
			// 400.5 and 500.5 truncate to 400 and 500.
			view(28.0, th, ph);
			ASSERT_EQ(show(at(0, 0, 0)), "(400,500)") << th << " " << ph;
		}
}

TEST(Projection, TenDecimalPiDecidesTheLastDigits)
{
	// 3.1415926536 is about 1.02e-11 above pi and a quarter turn carries half of that, so the
	// cosine comes out near -5.1e-12. The sine's error is far below a double's resolution, so it
	// is exactly 1.
	view(28.0, 90, 0);
	EXPECT_LT(ct, -5.0e-12);  // full-precision pi would give +6.1e-17
	EXPECT_GT(ct, -5.2e-12);
	EXPECT_EQ(st, 1.0);
}

TEST(Projection, FullTurnsShowTheSameViewAsZero)
{
	view(28.0, 10, 0);
	// Kept because the next view overwrites them.
	double c0 = cp, s0 = sp;
	run_orbit(16384);
	std::vector<Px> zero;
	for (int k = 0; k < NPTS; k++)
		zero.push_back(at(xx[k], yy[k], zz[k]));
	for (int ph : {360, -360}) {
		view(28.0, 10, ph);
		// A full turn carries twice the error of pi, about 2.04e-11, hence the limit of 2.1e-11.
		// The sine really differs from that of zero, yet no point of the orbit may move by a
		// pixel.
		EXPECT_NE(g17(sp), g17(s0));
		EXPECT_LE(std::fabs(cp - c0), 2.1e-11);
		EXPECT_LE(std::fabs(sp - s0), 2.1e-11);
		for (int k = 0; k < NPTS; k++)
			ASSERT_EQ(show(at(xx[k], yy[k], zz[k])), show(zero[k])) << "phi " << ph << " k " << k;
	}
}

TEST(Projection, AnglesTakeEffectOnlyAtTheNextSetTrig)
{
	view(28.0, 10, 30);
	Px before = at(33.6, 0, 0);
	ith = 90;
	iph = -200;
	EXPECT_EQ(show(at(33.6, 0, 0)), show(before));
	set_trig();
	EXPECT_NE(show(at(33.6, 0, 0)), show(before));
}

// With the view reduced to the identity, the canvas x is the model x,
// so the rounding of an unrounded coordinate can be set directly.
TEST(Projection, AddsOneHalfLastAndTruncatesTowardZero)
{
	// Adding one half and truncating gives -1.2 + 0.5 = -0.7, so 0, and -2.6 + 0.5 = -2.1, so -2.
	// Values beyond the int range stop at its ends, and NaN gives INT_MIN.
	struct { double v; int want; } cases[] = {
		{-1.2, 0}, {-1.7, -1}, {-1.5, -1}, {-0.5, 0}, {0.49, 0}, {12.5, 13},
		{12.49, 12}, {-2.6, -2}, {-2.5, -2}, {-1.49, 0},
		{2147483646.4, 2147483646}, {1e10, INT_MAX}, {1e300, INT_MAX},
		{-2147483648.4, -2147483647}, {-2147483649.6, INT_MIN}, {-1e10, INT_MIN}, {-1e300, INT_MIN},
		{HUGE_VAL, INT_MAX}, {-HUGE_VAL, INT_MIN}, {NAN, INT_MIN},
	};
	// Set by hand, because view would bring back the offsets 400 and 500 and the scale 250 / r.
	r = 250.0;
	scale = 1.0;
	ixc = iyc = 0;
	cp = 1.0;
	sp = st = 0.0;
	ct = 1.0;
	for (auto c : cases) {
		int ix, iy;
		proj(c.v, 0, 0, ix, iy);
		EXPECT_EQ(ix, c.want) << g17(c.v);
		// Rows grow downwards while z points up, so -v puts the same unrounded v on the y axis.
		proj(0, 0, -c.v, ix, iy);
		EXPECT_EQ(iy, c.want) << g17(c.v);
	}
}

// A frame recorded through the fakes, under the given view.
std::vector<Call> frame(double rv, int th, int ph)
{
	view(rv, th, ph);
	// Cleared so that index 0 of the returned copy is display's own first call. The orbit drawn is
	// whatever the store holds.
	gl_calls.clear();
	display();
	return gl_calls;
}

bool same_ends(const Batch &b, Px p, Px q)
{
	// A stroke may run in either direction. Only its two ends are compared, not the pixels between
	// them, and an empty batch matches nothing.
	if (b.v.empty())
		return false;
	Px f = b.v.front(), l = b.v.back();
	return (f == p && l == q) || (f == q && l == p);
}

TEST(Scene, FrameOrderAndCallCount)
{
	for (double rv : {19.99, 28.0, 150.01}) {
		r = rv;
		run_orbit(16384);
		std::vector<Call> c = frame(rv, 10, 30);
		ASSERT_EQ(c.front().op, CLEAR);
		EXPECT_EQ(c.front().v[0], (double)(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT));
		EXPECT_EQ(c.back().op, FLUSH);
		ASSERT_EQ(c[1].op, COLOR);
		// The record holds doubles, so the expected value is a float widened to double; a plain
		// 0.4 would not be equal.
		EXPECT_EQ(c[1].v[0], 0.4f);
		EXPECT_EQ(c[1].v[3], 0.0f);

		// Axes: five batches, then the letter grey, eight strokes, then the
		// trajectory: a colour for each point, a batch after each but the first.
		std::vector<Batch> b = batches(c);
		// Five axes, eight letter strokes and 29999 segments between 30000 points make 30012.
		ASSERT_EQ(b.size(), 30012u) << "r = " << rv;
		// A batch is indexed by its POINT_SIZE call, so the call just before it is the letters'
		// colour.
		size_t letter_colour = b[5].at - 1;
		EXPECT_GT(letter_colour, b[4].at);
		EXPECT_EQ(c[letter_colour].op, COLOR);
		EXPECT_EQ(c[letter_colour].v[0], 0.5f);
		size_t colours = 0;
		for (const Call &k : c)
			colours += k.op == COLOR;
		EXPECT_EQ(colours, 2u + NPTS);
		// Skips the rest of the last letter stroke to reach the colour of the first point.
		size_t first_point = b[12].at + 1;
		while (c[first_point].op != COLOR)
			first_point++;
		EXPECT_EQ(c[first_point + 1].op, COLOR);  // the first point makes no segment
		for (int k = 1; k < NPTS; k++) {
			const Batch &s = b[12 + k];
			ASSERT_EQ(c[s.at - 1].op, COLOR) << k;
			Px p, q;
			// The globals still hold the view that frame set, so proj gives the ends display
			// should have used.
			proj(xx[k - 1], yy[k - 1], zz[k - 1], p.x, p.y);
			proj(xx[k], yy[k], zz[k], q.x, q.y);
			ASSERT_TRUE(same_ends(s, p, q)) << "segment " << k;
		}
	}
}

// The page's Play counts the orbit's colours by their alpha (web/platform/gl.cpp):
// the axes and letters set theirs clear, each of the orbit's points one opaque.
TEST(Scene, OnlyTheOrbitsColoursAreOpaque)
{
	r = 28.0;
	run_orbit(0);
	std::vector<Call> c = frame(28.0, 10, 30);
	std::vector<float> alpha;
	for (const Call &k : c)
		if (k.op == COLOR)
			alpha.push_back((float)k.v[3]);
	ASSERT_EQ(alpha.size(), 2u + NPTS);
	EXPECT_EQ(alpha[0], 0.0f) << "the axes";
	EXPECT_EQ(alpha[1], 0.0f) << "the letters";
	for (int k = 0; k < NPTS; k++)
		ASSERT_EQ(alpha[2 + k], 1.0f) << "the orbit's point " << k;
}

struct Ends { Px p, q; };

void expect_strokes(const std::vector<Batch> &b, size_t first, std::vector<Ends> want)
{
	// The strokes must be consecutive batches in the order of want, and b must hold at least first
	// + want.size() of them.
	for (size_t i = 0; i < want.size(); i++)
		EXPECT_TRUE(same_ends(b[first + i], want[i].p, want[i].q))
			<< "batch " << first + i << " from " << show(b[first + i].v.front())
			<< " to " << show(b[first + i].v.back());
}

TEST(Scene, AxesAndLettersAtTheStartAngles)
{
	for (double rv : SOME_R) {
		r = rv;
		run_orbit(0);
		std::vector<Batch> b = batches(frame(rv, 10, 30));
		Px o = {400, 500};
		expect_strokes(b, 0, {{o, {660, 526}}, {o, {140, 474}}, {o, {550, 455}}, {o, {250, 545}}, {o, {400, 57}}});
		// The X is centred on the projection of 1.3 r, (681,528), and reaches 3 pixels sideways
		// and 4 up and down. The Z below is centred on 1.9 r, (400,32), in the same way.
		expect_strokes(b, 5, {{{678, 532}, {684, 524}}, {{678, 524}, {684, 532}}});
		expect_strokes(b, 10, {{{397, 28}, {403, 28}}, {{403, 28}, {397, 36}}, {{397, 36}, {403, 36}}});
	}
}


TEST(Scene, AxesAndLettersEdgeOn)
{
	r = 28.0;
	run_orbit(0);
	std::vector<Batch> b = batches(frame(28.0, 0, 0));
	EXPECT_EQ(b[0].v, row(400, 700, 500));
	// The pixels must come in ascending order, even for the axis that runs left from the origin.
	EXPECT_EQ(b[1].v, row(100, 400, 500));
	// Seen edge-on, both halves of the y axis shrink to the origin's pixel.
	EXPECT_EQ(b[2].v, ONE);
	EXPECT_EQ(b[3].v, ONE);
	EXPECT_EQ(b[4].v, col(400, 50, 500));
	Px o = {400, 500};
	expect_strokes(b, 5, {{{722, 504}, {728, 496}}, {{722, 496}, {728, 504}}});
	expect_strokes(b, 7, {{{397, 496}, o}, {{403, 496}, o}, {o, {400, 504}}});
}

TEST(Scene, LookingDownTheZAxis)
{
	r = 28.0;
	run_orbit(0);
	// At phi = 30 the X lies below the canvas, its strokes rejected, so the
	// Z strokes come two batches earlier.
	for (int ph : {0, 30}) {
		// At phi = 30 the X's centre is 325 sin 30, about 162 pixels, below row 500, well past the
		// last row, 599.
		std::vector<Batch> b = batches(frame(28.0, 90, ph));
		EXPECT_EQ(b[4].v, ONE) << ph;
		expect_strokes(b, ph ? 8 : 10, {{{397, 496}, {403, 496}}, {{403, 496}, {397, 504}}, {{397, 504}, {403, 504}}});
	}
	std::vector<Batch> b = batches(frame(28.0, 90, 0));
	EXPECT_EQ(b[3].v, col(400, 500, 599));  // the end at (400, 800) is off the canvas
}

// With r = 250 a model y is its own scaled y, so the colour rule can be fed
// directly through the store.
struct Hue {
	int k;
	double y;
	int red, green;  // levels
};

class Colour : public testing::TestWithParam<Hue> {};

TEST_P(Colour, LevelsFollowTheScaledY)
{
	const Hue &h = GetParam();
	r = 250.0;
	std::memset(xx, 0, sizeof xx);
	std::memset(yy, 0, sizeof yy);
	std::memset(zz, 0, sizeof zz);
	// The other points stay at the origin, so just this one departs from the level pair 0, 96.
	yy[h.k] = h.y;
	std::vector<Call> c = frame(250.0, 10, 30);
	std::vector<const Call *> col;
	for (const Call &k : c)
		if (k.op == COLOR)
			col.push_back(&k);
	ASSERT_EQ(col.size(), 2u + NPTS);
	// The first two colours belong to the axes and the letters. A point far off the canvas still
	// sets its colour, so point k is at 2 + k.
	const Call &got = *col[2 + h.k];
	// Blue rises with the index, from 0.25 at 0 to 0.999975 at 29999. The products are formed in
	// double and narrowed to float once, which the exact comparisons below depend on.
	double b = ((double)h.k * 0.75) / 30000.0 + 0.25;
	double e = 0.0078 * b;
	EXPECT_EQ(got.v[0], (float)(h.red * e));
	EXPECT_EQ(got.v[1], (float)(h.green * e));
	EXPECT_EQ(got.v[2], (float)b);
	EXPECT_EQ(got.v[3], 1.0f);
}

// The levels fit green = 96 - 0.2 y and red = -0.3 y - 8, truncated and held within 0 to 128: y =
// -30 gives 102 and 1, while -29.9 gives 101.98 and 0.97, so 101 and 0.
INSTANTIATE_TEST_SUITE_P(Rule, Colour, testing::Values(
	Hue{0, 0.0, 0, 96}, Hue{NPTS - 1, 0.0, 0, 96}, Hue{5, -30.0, 1, 102},
	Hue{6, -29.9, 0, 101}, Hue{7, -160.0, 40, 128}, Hue{8, 475.0, 0, 1},
	Hue{9, 475.1, 0, 0}, Hue{10, -453.4, 128, 128}, Hue{NPTS - 1, -500.0, 128, 128},
	Hue{11, 1e300, 0, 0}, Hue{12, -1e300, 128, 128}, Hue{13, 1e10, 0, 0},
	Hue{14, -1e10, 128, 128}, Hue{15, NAN, 0, 0}, Hue{16, HUGE_VAL, 0, 0}));

TEST(Colour, ReferenceColours)
{
	r = 250.0;
	std::memset(yy, 0, sizeof yy);
	yy[NPTS - 2] = -500.0;
	std::vector<Call> c = frame(250.0, 10, 30);
	std::vector<const Call *> col;
	for (const Call &k : c)
		if (k.op == COLOR)
			col.push_back(&k);
	const Call &first = *col[2], &last = *col[2 + NPTS - 1], &low = *col[2 + NPTS - 2];
	EXPECT_EQ(first.v[0], 0.0f);
	// 96 * 0.0078 * 0.25 = 0.1872.
	EXPECT_EQ(first.v[1], 0.1872f);
	EXPECT_EQ(first.v[2], 0.25f);
	EXPECT_EQ(last.v[1], 0.74878128f);
	EXPECT_EQ(last.v[2], 0.999975f);
	EXPECT_EQ(low.v[0], low.v[1]);
	// The tolerance covers 0.998375 being a rounded 128 * 0.0078 * 0.999975 = 0.99837504.
	EXPECT_NEAR(low.v[0], 0.998375 * (low.v[2] / 0.999975), 1e-7);
}

TEST(Scene, CoincidentPointsMakeOnePixelSegments)
{
	r = 28.0;
	std::memset(xx, 0, sizeof xx);
	std::memset(yy, 0, sizeof yy);
	std::memset(zz, 0, sizeof zz);
	std::vector<Batch> b = batches(frame(28.0, 10, 30));
	ASSERT_EQ(b.size(), 30012u);
	// The first 13 batches are axes and letters. A segment of no length must still plot its one
	// pixel.
	for (size_t i = 13; i < b.size(); i++)
		ASSERT_EQ(b[i].v, ONE) << i;
}

// The tests compute expected frames between their own steps: the frame is
// that of the view asked for, and the program's globals and the recording
// are as the test left them.
TEST(ExpectedFrame, LeavesTheTestsStateAsItWas)
{
	r = 28.0;
	srand(1);
	get_orbit();
	Canvas want = render(frame(28.0, 10, 30), CW, CH);
	// A different view and a single recorded call serve as marks that expected has to leave in
	// place.
	view(60.5, 45, -100);
	gl_calls.clear();
	glFlush();
	const double was[] = {r, scale, ct, st, cp, sp};
	Canvas got = expected(28.0, 10, 30, CW, CH);
	EXPECT_EQ(compare(want, got, 0), "");
	const double now[] = {r, scale, ct, st, cp, sp};
	for (int i = 0; i < 6; i++)
		EXPECT_EQ(now[i], was[i]) << i;
	EXPECT_EQ(ith, 45);
	EXPECT_EQ(iph, -100);
	EXPECT_EQ(ixc, IXC0);
	EXPECT_EQ(iyc, IYC0);
	ASSERT_EQ(gl_calls.size(), 1u);
	EXPECT_EQ(gl_calls[0].op, FLUSH);
}

}  // namespace
