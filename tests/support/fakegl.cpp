#include "fakegl.h"
#include "state.h"

#include <GL/gl.h>
#include <GL/freeglut.h>

#include <cmath>
#include <initializer_list>

std::vector<Call> gl_calls;

static void rec(Op op, std::initializer_list<double> args = {})
{
	Call c = {op, {0, 0, 0, 0, 0, 0}};
	int i = 0;
	for (double a : args)
		c.v[i++] = a;
	gl_calls.push_back(c);
}

extern "C" {
void APIENTRY glClear(GLbitfield mask) { rec(CLEAR, {(double)mask}); }
void APIENTRY glClearColor(GLclampf r, GLclampf g, GLclampf b, GLclampf a) { rec(CLEAR_COLOR, {r, g, b, a}); }
void APIENTRY glColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) { rec(COLOR, {r, g, b, a}); }
void APIENTRY glPointSize(GLfloat s) { rec(POINT_SIZE, {s}); }
void APIENTRY glBegin(GLenum mode) { rec(BEGIN, {(double)mode}); }
void APIENTRY glEnd(void) { rec(END); }
void APIENTRY glVertex2i(GLint x, GLint y) { rec(VERTEX, {(double)x, (double)y}); }
void APIENTRY glFlush(void) { rec(FLUSH); }
void APIENTRY glViewport(GLint x, GLint y, GLsizei w, GLsizei h) { rec(VIEWPORT, {(double)x, (double)y, (double)w, (double)h}); }
void APIENTRY glLoadIdentity(void) { rec(LOAD_IDENTITY); }
void APIENTRY glOrtho(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f) { rec(ORTHO, {l, r, b, t, n, f}); }
void FGAPIENTRY glutPostRedisplay(void) { rec(REDISPLAY); }
}

std::vector<Batch> batches(const std::vector<Call> &calls)
{
	std::vector<Batch> out;
	for (size_t i = 0; i < calls.size(); i++) {
		if (calls[i].op == POINT_SIZE)
			out.push_back({i, {}});
		else if (calls[i].op == VERTEX && !out.empty())
			out.back().v.push_back({(int)calls[i].v[0], (int)calls[i].v[1]});
	}
	return out;
}

static uint32_t byte(double c)
{
	c = c < 0 ? 0 : c > 1 ? 1 : c;
	return (uint32_t)std::lround(c * 255.0);
}

Canvas render(const std::vector<Call> &calls, int w, int h)
{
	Canvas cv = {w, h, std::vector<uint32_t>((size_t)w * h, 0)};
	uint32_t clear = 0, cur = 0xffffff;
	for (const Call &c : calls) {
		if (c.op == CLEAR_COLOR)
			clear = byte(c.v[0]) << 16 | byte(c.v[1]) << 8 | byte(c.v[2]);
		else if (c.op == CLEAR)
			cv.px.assign(cv.px.size(), clear);
		else if (c.op == COLOR)
			cur = byte(c.v[0]) << 16 | byte(c.v[1]) << 8 | byte(c.v[2]);
		else if (c.op == VERTEX) {
			int x = (int)c.v[0], y = (int)c.v[1];
			if (x >= 0 && x < w && y >= 0 && y < h)
				cv.px[(size_t)y * w + x] = cur;
		}
	}
	return cv;
}

Canvas expected(double rv, int th, int ph, int w, int h)
{
	set_view(rv, th, ph);
	gl_calls.clear();
	glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
	display();
	return render(gl_calls, w, h);
}
