// OpenGL 1.x points for the page: each vertex sets one pixel of an image in
// memory, which glFlush shows with one upload. No capability is ever
// enabled, so a point simply replaces what was there.
#include <GL/gl.h>

#include <cmath>
#include <vector>

#include "platform.h"

static int fb_w, fb_h;                 // the image, in pixels
static std::vector<uint8_t> fb;        // RGBA, rows from the top
static uint8_t clear_rgb[3];
static uint8_t cur_rgb[3] = {255, 255, 255};
static int vp_x, vp_y, vp_w, vp_h;     // the viewport, y from the bottom
static double sx = 1, tx = 0, sy = 1, ty = 0;  // the model-view matrix: axis-aligned
static int point_px = 1;               // point size, whole pixels
static bool in_points;

void gl_framebuffer(int width, int height)
{
	fb_w = width;
	fb_h = height;
	fb.assign((size_t)width * height * 4, 0);
	for (size_t i = 3; i < fb.size(); i += 4)
		fb[i] = 255;
	vp_w = width;
	vp_h = height;
}

void glClearColor(GLclampf r, GLclampf g, GLclampf b, GLclampf)
{
	clear_rgb[0] = gl_level(r);
	clear_rgb[1] = gl_level(g);
	clear_rgb[2] = gl_level(b);
}

void glClear(GLbitfield mask)
{
	if (!(mask & GL_COLOR_BUFFER_BIT))
		return;
	for (size_t i = 0; i < fb.size(); i += 4) {
		fb[i] = clear_rgb[0];
		fb[i + 1] = clear_rgb[1];
		fb[i + 2] = clear_rgb[2];
	}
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

void glColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat)
{
	cur_rgb[0] = gl_level(r);
	cur_rgb[1] = gl_level(g);
	cur_rgb[2] = gl_level(b);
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
	uint8_t *p = &fb[((size_t)(fb_h - 1 - row_up) * fb_w + col) * 4];
	p[0] = cur_rgb[0];
	p[1] = cur_rgb[1];
	p[2] = cur_rgb[2];
}

// A point is kept when its centre is inside the clip volume; it covers the
// square of point_px pixels around the window position.
void glVertex2i(GLint x, GLint y)
{
	double nx = sx * x + tx, ny = sy * y + ty;
	if (!in_points || nx < -1 || nx > 1 || ny < -1 || ny > 1)
		return;
	double wx = vp_x + (nx + 1) * vp_w / 2, wy = vp_y + (ny + 1) * vp_h / 2;
	int c0 = (int)std::floor(wx - (point_px - 1) / 2.0), r0 = (int)std::floor(wy - (point_px - 1) / 2.0);
	for (int dy = 0; dy < point_px; dy++)
		for (int dx = 0; dx < point_px; dx++)
			plot(c0 + dx, r0 + dy);
}

void glFlush()
{
	page_show(fb.data(), fb_w, fb_h);
}
