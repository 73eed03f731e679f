// The frame drawn on every redisplay: axes, letters, then the orbit.
#include <GL/gl.h>

#include "view.h"

struct Stroke { int x1, y1, x2, y2; };  // offsets from a letter's anchor
struct Letter { double x, y, z; const Stroke *s; int n; };  // anchor in units of r

static const Stroke XS[] = {{-3, 4, 3, -4}, {-3, -4, 3, 4}};
static const Stroke YS[] = {{-3, -4, 0, 0}, {3, -4, 0, 0}, {0, 0, 0, 4}};
static const Stroke ZS[] = {{-3, -4, 3, -4}, {3, -4, -3, 4}, {-3, 4, 3, 4}};

static const Letter LETTERS[] = {
	{1.3, 0, 0, XS, 2}, {0, 1.3, 0, YS, 3}, {0, 0, 1.9, ZS, 3},
};
static const double AXES[][3] = {  // half-axis ends, in units of r
	{1.2, 0, 0}, {-1.2, 0, 0}, {0, 1.2, 0}, {0, -1.2, 0}, {0, 0, 1.8},
};

static const float AXIS_GREY = 0.4f;
static const float LETTER_GREY = 0.5f;
static const int LMAX = 128;         // colour levels run 0..LMAX
static const double RED0 = -8.0, RED_SLOPE = 0.3;    // red level at yp, per pixel of yp
static const double GREEN0 = 96.0, GREEN_SLOPE = 0.2;
static const double BLUE_RISE = 0.75, BLUE0 = 0.25;  // blue ramps 0.25 up to just below 1
static const double WEIGHT = 0.0078;                  // one colour level, in units of blue

// The axes and letters set their colours clear (alpha 0) and the orbit its
// own opaque: the page's Play finds the orbit's points by counting the
// opaque colours set since a clear (web/platform/gl.cpp). Desktop GL never
// blends, so the alpha shows nowhere. Scene.OnlyTheOrbitsColoursAreOpaque
// in tests/view_test.cpp holds it.
static void axes()
{
	glColor4f(AXIS_GREY, AXIS_GREY, AXIS_GREY, 0.0f);
	for (const double *e : AXES) {
		int ix, iy;
		proj(e[0] * r, e[1] * r, e[2] * r, ix, iy);
		gline(ixc, iyc, ix, iy);
	}
}

static void letters()
{
	glColor4f(LETTER_GREY, LETTER_GREY, LETTER_GREY, 0.0f);
	for (const Letter &l : LETTERS) {
		int ax, ay;
		proj(l.x * r, l.y * r, l.z * r, ax, ay);
		for (int i = 0; i < l.n; i++)
			gline(ax + l.s[i].x1, ay + l.s[i].y1, ax + l.s[i].x2, ay + l.s[i].y2);
	}
}

// Truncated toward zero and clamped to 0..LMAX, with no out-of-range conversion.
static int level(double v)
{
	if (v >= LMAX + 1.0)
		return LMAX;
	if (v > -1.0)
		return (int)v;
	return 0;
}

static void colour(int k)
{
	double yp = yy[k] * scale;
	int red = level(RED0 - RED_SLOPE * yp);
	int green = level(GREEN0 - GREEN_SLOPE * yp);
	double b = ((double)k * BLUE_RISE) / (double)NPTS + BLUE0;
	double e = WEIGHT * b;

	glColor4f((float)(red * e), (float)(green * e), (float)b, 1.0f);
}

static void trajectory()
{
	int px = 0, py = 0;

	for (int k = 0; k < NPTS; k++) {
		int ix, iy;
		proj(xx[k], yy[k], zz[k], ix, iy);
		colour(k);
		if (k > 0)
			gline(px, py, ix, iy);
		px = ix;
		py = iy;
	}
}

void display()
{
	glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
	set_trig();
	axes();
	letters();
	trajectory();
	glFlush();
}
