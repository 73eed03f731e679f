/*
 * Checks which pixels gline draws for a segment, in what order, and when it makes no call at all.
 * plot() clears gl_calls, runs gline and turns the recorded batch into a list of pixels, checking
 * the framing as it goes. The table names the exact pixels for chosen segments; the random test
 * compares with reference(), a plain walk that tests each point against the 800 by 600 canvas.
 */
#include <climits>
#include <random>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "support/fakegl.h"
#include "view.h"

namespace {

typedef std::vector<Px> Pxs;

// The vertices of one gline, and whether it made any call at all.
struct Plot {
	// False when the segment was rejected outright; true with an empty v when a batch was opened
	// but held no pixel, as for (-3,2) to (2,-3), which passes outside the corner.
	bool called;
	Pxs v;
};

Plot plot(int x1, int y1, int x2, int y2)
{
	gl_calls.clear();
	gline(x1, y1, x2, y2);
	if (gl_calls.empty())
		return {false, {}};
	// Framing: point size 1, one GL_POINTS batch, vertices only inside.
	EXPECT_GE(gl_calls.size(), 3u);
	EXPECT_EQ(gl_calls[0].op, POINT_SIZE);
	EXPECT_EQ(gl_calls[0].v[0], 1.0);
	EXPECT_EQ(gl_calls[1].op, BEGIN);
	EXPECT_EQ(gl_calls[1].v[0], (double)GL_POINTS);
	EXPECT_EQ(gl_calls.back().op, END);
	Pxs v;
	for (size_t i = 2; i + 1 < gl_calls.size(); i++) {
		EXPECT_EQ(gl_calls[i].op, VERTEX);
		v.push_back({(int)gl_calls[i].v[0], (int)gl_calls[i].v[1]});
	}
	return {true, v};
}

std::string show(const Pxs &v)
{
	std::string s;
	for (Px p : v)
		s += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
	return s;
}


// No canvas pixel has these coordinates, so the marker cannot equal a real expectation; an empty
// list already means a batch without vertices.
const Pxs REJECTED = {{INT_MIN, INT_MIN}};  // marks a case with no call at all

struct Seg {
	int x1, y1, x2, y2;
	Pxs want;
	bool both_orders;  // the reversed segment gives the very same calls
};

class Plotter : public testing::TestWithParam<Seg> {};

TEST_P(Plotter, EmitsExactlyThesePixels)
{
	const Seg &s = GetParam();
	// The second pass swaps the endpoints but expects the same list, order included, so the
	// drawing order must not depend on which end comes first.
	for (int pass = 0; pass < (s.both_orders ? 2 : 1); pass++) {
		Plot p = pass ? plot(s.x2, s.y2, s.x1, s.y1) : plot(s.x1, s.y1, s.x2, s.y2);
		SCOPED_TRACE(pass ? "reversed" : "as given");
		if (s.want == REJECTED) {
			EXPECT_FALSE(p.called) << show(p.v);
		} else {
			EXPECT_TRUE(p.called);
			EXPECT_EQ(show(p.v), show(s.want));
		}
	}
}

// Clipped segments keep the pixels of the whole walk rather than those of a new line from the
// edge: (-3,0) to (4,3) has already climbed to y = 1 when it reaches x = 0, so its list starts at
// (0,1).
INSTANTIATE_TEST_SUITE_P(Cases, Plotter, testing::Values(
	Seg{0, 0, 4, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}, true},
	Seg{0, 0, 4, 1, {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}}, true},
	Seg{0, 1, 4, 0, {{0, 1}, {1, 1}, {2, 1}, {3, 0}, {4, 0}}, true},
	Seg{0, 0, 5, 1, {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 1}}, true},
	Seg{0, 0, 2, 5, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}}, true},
	Seg{0, 5, 2, 0, {{2, 0}, {2, 1}, {1, 2}, {1, 3}, {0, 4}, {0, 5}}, true},
	Seg{0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, true},
	Seg{3, 0, 0, 3, {{3, 0}, {2, 1}, {1, 2}, {0, 3}}, true},
	Seg{0, 0, 1, 2, {{0, 0}, {0, 1}, {1, 2}}, true},
	Seg{0, 0, 2, 1, {{0, 0}, {1, 0}, {2, 1}}, true},
	Seg{0, 0, 1, 0, {{0, 0}, {1, 0}}, true},
	Seg{0, 0, 0, 1, {{0, 0}, {0, 1}}, true},
	Seg{5, 5, 5, 5, {{5, 5}}, false},
	Seg{799, 599, 799, 599, {{799, 599}}, false},
	Seg{800, 600, 800, 600, REJECTED, false},
	Seg{-1, -1, -1, -1, REJECTED, false},
	Seg{10, -5, 10, 3, col(10, 0, 3), true},
	Seg{10, 597, 10, 605, col(10, 597, 599), true},
	Seg{-3, 10, 4, 10, row(0, 4, 10), true},
	Seg{796, 7, 803, 7, row(796, 799, 7), true},
	Seg{795, 597, 805, 603, {{795, 597}, {796, 598}, {797, 598}, {798, 599}, {799, 599}}, true},
	Seg{798, 0, 802, 2, {{798, 0}, {799, 0}}, true},
	Seg{0, 598, 4, 602, {{0, 598}, {1, 599}}, true},
	Seg{-3, 0, 4, 3, {{0, 1}, {1, 2}, {2, 2}, {3, 3}, {4, 3}}, true},
	Seg{0, 1, 4, 3, {{0, 1}, {1, 1}, {2, 2}, {3, 2}, {4, 3}}, true},
	Seg{-4, 1, 4, 3, {{0, 2}, {1, 2}, {2, 2}, {3, 3}, {4, 3}}, true},
	Seg{-2, -2, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, true},
	Seg{-3, 2, 2, -3, {}, true},
	Seg{-5, 3, 3, -5, {}, true},
	Seg{-1, 5, -1, 9, REJECTED, true},
	Seg{5, -1, 9, -1, REJECTED, true},
	Seg{800, 5, 800, 9, REJECTED, true},
	Seg{5, 600, 9, 600, REJECTED, true},
	// Endpoints at the ends of the 32-bit range: spans, error terms and the
	// walk itself stay defined, and the pixels are those of the whole walk.
	Seg{INT_MIN, 5, INT_MAX, 5, row(0, 799, 5), true},
	Seg{5, INT_MIN, 5, INT_MAX, col(5, 0, 599), true},
	Seg{INT_MIN, INT_MIN, INT_MAX, INT_MAX, [] { Pxs v; for (int t = 0; t < 600; t++) v.push_back({t, t}); return v; }(), true},
	Seg{INT_MAX, INT_MIN, INT_MIN, INT_MAX, {}, true},
	Seg{INT_MIN, 0, INT_MAX, 1, row(0, 799, 1), false},
	Seg{INT_MAX, INT_MAX, INT_MAX, INT_MAX, REJECTED, false},
	Seg{INT_MIN, INT_MIN, INT_MIN, INT_MIN, REJECTED, false},
	Seg{INT_MIN, 300, 799, 300, row(0, 799, 300), true},
	Seg{0, 0, INT_MAX, INT_MAX - 1, [] { Pxs v; for (int t = 0; t < 600; t++) v.push_back({t, t}); return v; }(), true}));

// Bresenham's walk exactly as the plotter's contract states it, step by
// step over the whole segment, as a reference for any segment.
Pxs reference(int x1, int y1, int x2, int y2)
{
	Pxs v;
	auto on = [](long x, long y) { return x >= 0 && x <= 799 && y >= 0 && y <= 599; };
	long dx = std::labs((long)x2 - x1), dy = std::labs((long)y2 - y1);
	// The longer axis is walked one pixel at a time as a; equal spans count as y-major.
	bool ymaj = dx <= dy;
	long a0 = ymaj ? y1 : x1, b0 = ymaj ? x1 : y1;
	long a1 = ymaj ? y2 : x2, b1 = ymaj ? x2 : y2;
	// Walks a upwards whichever end was given first, so both orders give one list.
	if (a0 > a1) {
		std::swap(a0, a1);
		std::swap(b0, b1);
	}
	// The error starts at half the long span: for (0,0) to (4,2) it runs 2, 0, then -2, which is
	// below zero, so it goes back to 2 and b steps to 1 at a = 2.
	long da = a1 - a0, db = std::labs(b1 - b0), step = b1 > b0 ? 1 : -1, err = da >> 1, b = b0;
	for (long a = a0; a <= a1; a++) {
		if (a > a0) {
			err -= db;
			if (err < 0) {
				err += da;
				b += step;
			}
		}
		long x = ymaj ? b : a, y = ymaj ? a : b;
		if (on(x, y))
			v.push_back({(int)x, (int)y});
	}
	return v;
}

TEST(Plotter, AgreesWithTheStepByStepWalkOnRandomSegments)
{
	std::mt19937 gen(20261215);
	// near straddles the canvas edges; far, used for one segment in four, puts endpoints a long
	// way outside.
	std::uniform_int_distribution<int> near(-60, 860), far(-5000, 5000);
	for (int i = 0; i < 20000; i++) {
		auto &d = i % 4 == 0 ? far : near;
		int x1 = d(gen), y1 = d(gen), x2 = d(gen), y2 = d(gen);
		if (x1 == x2 || y1 == y2)
			continue;  // the sloped walks are the ones entered part-way
		Plot p = plot(x1, y1, x2, y2);
		if (!p.called)
			continue;
		ASSERT_EQ(show(p.v), show(reference(x1, y1, x2, y2)))
			<< x1 << "," << y1 << " - " << x2 << "," << y2;
	}
}

}  // namespace
