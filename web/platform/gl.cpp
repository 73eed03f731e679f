// OpenGL 1.x points for the page: each vertex sets one pixel of an image in
// memory, which glFlush shows with one upload. No capability is ever
// enabled, so a point simply replaces what was there.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <emscripten/emscripten.h>

#include "platform.h"

// A pixel is one little-endian word, so that its bytes in memory are the
// R, G, B, A that the page's canvas takes; every pixel is opaque.
static const uint32_t OPAQUE = 0xff000000u;

static int fb_w, fb_h;                 // the image, in pixels
static std::vector<uint32_t> fb;       // pixels, rows from the top
static uint32_t clear_px = OPAQUE;     // black
static uint32_t cur_px = 0xffffffffu;  // white
static int vp_x, vp_y, vp_w, vp_h;     // the viewport, y from the bottom
static double sx = 1, tx = 0, sy = 1, ty = 0;  // the model-view matrix: axis-aligned
static int point_px = 1;               // point size, whole pixels
static bool in_points;

// The orbit drawn in time order, as the page plays it: only its segments up
// to the point orbit_last are drawn (all of them while it is negative). The
// orbit's colours are the only opaque ones that the program sets, one for
// each point from the first, before the segment that ends there; the axes
// and letters, drawn before it, set theirs clear (src/view/scene.cpp says
// so where it picks them).
static int orbit_last = -1;
static int orbit_colours;  // the orbit's colours set since the image was cleared
static bool past_last;     // the segments being drawn lie past orbit_last

void gl_framebuffer(int width, int height)
{
	fb_w = width;
	fb_h = height;
	fb.assign((size_t)width * height, clear_px);
	vp_w = width;
	vp_h = height;
}

static uint32_t pixel(float r, float g, float b)
{
	return OPAQUE | (uint32_t)gl_level(b) << 16 | (uint32_t)gl_level(g) << 8 | gl_level(r);
}

void glClearColor(GLclampf r, GLclampf g, GLclampf b, GLclampf)
{
	clear_px = pixel(r, g, b);
}

void glClear(GLbitfield mask)
{
	if (!(mask & GL_COLOR_BUFFER_BIT))
		return;
	std::fill(fb.begin(), fb.end(), clear_px);
	orbit_colours = 0;
	past_last = false;
}

extern "C" EMSCRIPTEN_KEEPALIVE void page_orbit_last(int last)
{
	orbit_last = last;
}

void glViewport(GLint x, GLint y, GLsizei w, GLsizei h)
{
	vp_x = x;
	vp_y = y;
	vp_w = w;
	vp_h = h;
}

void glLoadIdentity()
{
	sx = sy = 1;
	tx = ty = 0;
}

// An orthographic projection has no rotation, so the product stays a scale
// and a shift on each axis (z is never used).
void glOrtho(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble, GLdouble)
{
	double ox = 2.0 / (r - l), otx = -(r + l) / (r - l);
	double oy = 2.0 / (t - b), oty = -(t + b) / (t - b);
	tx += sx * otx;
	sx *= ox;
	ty += sy * oty;
	sy *= oy;
}

void glColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a)
{
	cur_px = pixel(r, g, b);
	past_last = a == 1.0f && orbit_last >= 0 && orbit_colours > orbit_last;
	if (a == 1.0f)
		orbit_colours++;
}

void glPointSize(GLfloat size)
{
	point_px = size < 1.5f ? 1 : (int)std::lround(size);
}

void glBegin(GLenum mode)
{
	in_points = mode == GL_POINTS;
}

void glEnd()
{
	in_points = false;
}

static void plot(int col, int row_up)
{
	if (col < 0 || col >= fb_w || row_up < 0 || row_up >= fb_h)
		return;
	fb[(size_t)(fb_h - 1 - row_up) * fb_w + col] = cur_px;
}

// A point is kept when its centre is inside the clip volume; it covers the
// square of point_px pixels around the window position.
void glVertex2i(GLint x, GLint y)
{
	double nx = sx * x + tx, ny = sy * y + ty;
	if (!in_points || past_last || nx < -1 || nx > 1 || ny < -1 || ny > 1)
		return;
	double wx = vp_x + (nx + 1) * vp_w / 2, wy = vp_y + (ny + 1) * vp_h / 2;
	int c0 = (int)std::floor(wx - (point_px - 1) / 2.0), r0 = (int)std::floor(wy - (point_px - 1) / 2.0);
	for (int dy = 0; dy < point_px; dy++)
		for (int dx = 0; dx < point_px; dx++)
			plot(c0 + dx, r0 + dy);
}

void glFlush()
{
	page_show(reinterpret_cast<const uint8_t *>(fb.data()), fb_w, fb_h);
}
