// The clipped line plotter: every pixel of the picture goes through gline.
#include <cstdint>

#include <GL/gl.h>

#include "view.h"

typedef int64_t i64;  // spans and error terms of 32-bit endpoints fit here
typedef uint64_t u64;

static const int XMAX = CW - 1;  // last canvas column
static const int YMAX = CH - 1;  // last canvas row

static bool rejected(int x1, int y1, int x2, int y2)
{
	return (x1 < 0 && x2 < 0) || (y1 < 0 && y2 < 0) ||
	       (x1 > XMAX && x2 > XMAX) || (y1 > YMAX && y2 > YMAX);
}

static i64 lo_clamp(i64 v) { return v < 0 ? 0 : v; }
static i64 hi_clamp(i64 v, i64 top) { return v > top ? top : v; }

template <bool YMAJOR>
static void put(i64 major, i64 minor)
{
	if (YMAJOR)
		glVertex2i((GLint)minor, (GLint)major);
	else
		glVertex2i((GLint)major, (GLint)minor);
}

// One run along the major axis at a fixed minor coordinate, clamped to
// the canvas beforehand: the vertical and horizontal cases.
template <bool YMAJOR>
static void run(i64 a1, i64 a2, i64 b, i64 amax)
{
	i64 lo = lo_clamp(a1 < a2 ? a1 : a2), hi = hi_clamp(a1 < a2 ? a2 : a1, amax);

	for (i64 a = lo; a <= hi; a++)
		put<YMAJOR>(a, b);
}

// Bresenham's walk from (a0, b0) to (a1, b1), a0 < a1, with the minor span
// at most the major one. The walk is entered at the first on-canvas major
// coordinate with the state it would have reached stepping there, and left
// after the last: the pixels are those of the whole walk, without walking
// the off-canvas stretches of a long segment.
template <bool YMAJOR>
static void walk(i64 a0, i64 b0, i64 a1, i64 b1, i64 amax, i64 bmax)
{
	i64 da = a1 - a0, db = b1 > b0 ? b1 - b0 : b0 - b1, step = b1 > b0 ? 1 : -1;
	i64 e0 = da >> 1;
	i64 lo = lo_clamp(a0), hi = hi_clamp(a1, amax);

	if (lo > hi)
		return;
	i64 err = e0, b = b0;
	if (lo > a0) {
		// After i steps the error term e0 - i*db has had da added m
		// times, m the least count that makes it non-negative.
		u64 i = (u64)(lo - a0);
		u64 m = (i * (u64)db + (u64)(da - 1 - e0)) / (u64)da;
		err = (i64)((u64)e0 + m * (u64)da - i * (u64)db);
		b += step * (i64)m;
	}

	for (i64 a = lo;; a++) {
		if (b >= 0 && b <= bmax)
			put<YMAJOR>(a, b);
		if (a == hi)
			break;
		err -= db;
		i64 neg = -(i64)(err < 0);  // all ones when the error term went negative
		err += da & neg;
		b += step & neg;
	}
}

void gline(int x1, int y1, int x2, int y2)
{
	if (rejected(x1, y1, x2, y2))
		return;
	i64 dx = x1 < x2 ? (i64)x2 - x1 : (i64)x1 - x2;
	i64 dy = y1 < y2 ? (i64)y2 - y1 : (i64)y1 - y2;

	glPointSize(1.0f);
	glBegin(GL_POINTS);
	if (dx == 0)
		run<true>(y1, y2, x1, YMAX);
	else if (dy == 0)
		run<false>(x1, x2, y1, XMAX);
	else if (dx > dy)
		x1 < x2 ? walk<false>(x1, y1, x2, y2, XMAX, YMAX)
			: walk<false>(x2, y2, x1, y1, XMAX, YMAX);
	else
		y1 < y2 ? walk<true>(y1, x1, y2, x2, YMAX, XMAX)
			: walk<true>(y2, x2, y1, x1, YMAX, XMAX);
	glEnd();
}
