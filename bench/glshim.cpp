#include "glshim.h"

#include <dlfcn.h>

#include <GL/gl.h>

ShimMode shim_mode = SHIM_GL;
long shim_vertices, shim_batches;
std::vector<GlOp> shim_tape;

enum { OP_CLEAR, OP_COLOR, OP_SIZE, OP_BEGIN, OP_END, OP_VERTEX, OP_FLUSH };

static void (*real_clear)(GLbitfield);
static void (*real_color)(GLfloat, GLfloat, GLfloat, GLfloat);
static void (*real_size)(GLfloat);
static void (*real_begin)(GLenum);
static void (*real_end)(void);
static void (*real_vertex)(GLint, GLint);
static void (*real_flush)(void);

template <class F>
static void find(F &f, const char *name)
{
	f = (F)dlsym(RTLD_NEXT, name);
}

void shim_init()
{
	find(real_clear, "glClear");
	find(real_color, "glColor4f");
	find(real_size, "glPointSize");
	find(real_begin, "glBegin");
	find(real_end, "glEnd");
	find(real_vertex, "glVertex2i");
	find(real_flush, "glFlush");
}

static void tape(uint8_t op, int32_t a = 0, int32_t b = 0, float c0 = 0, float c1 = 0,
		 float c2 = 0, float c3 = 0)
{
	shim_tape.push_back({op, a, b, {c0, c1, c2, c3}});
}

extern "C" {
void APIENTRY glClear(GLbitfield m)
{
	if (shim_mode == SHIM_GL)
		real_clear(m);
	else if (shim_mode == SHIM_RECORD)
		tape(OP_CLEAR, (int32_t)m);
}

void APIENTRY glColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a)
{
	if (shim_mode == SHIM_GL)
		real_color(r, g, b, a);
	else if (shim_mode == SHIM_RECORD)
		tape(OP_COLOR, 0, 0, r, g, b, a);
}

void APIENTRY glPointSize(GLfloat s)
{
	if (shim_mode == SHIM_GL)
		real_size(s);
	else if (shim_mode == SHIM_RECORD)
		tape(OP_SIZE, 0, 0, s);
}

void APIENTRY glBegin(GLenum m)
{
	if (shim_mode == SHIM_GL)
		real_begin(m);
	else if (shim_mode == SHIM_RECORD)
		tape(OP_BEGIN, (int32_t)m);
	else
		shim_batches++;
}

void APIENTRY glEnd(void)
{
	if (shim_mode == SHIM_GL)
		real_end();
	else if (shim_mode == SHIM_RECORD)
		tape(OP_END);
}

void APIENTRY glVertex2i(GLint x, GLint y)
{
	if (shim_mode == SHIM_GL)
		real_vertex(x, y);
	else if (shim_mode == SHIM_RECORD)
		tape(OP_VERTEX, x, y);
	else
		shim_vertices++;
}

void APIENTRY glFlush(void)
{
	if (shim_mode == SHIM_GL)
		real_flush();
	else if (shim_mode == SHIM_RECORD)
		tape(OP_FLUSH);
}
}

// Through the same entry points as the frame itself, so that both pay the
// same small toll on the way to the library.
void shim_replay(const std::vector<GlOp> &t)
{
	for (const GlOp &o : t) {
		switch (o.op) {
		case OP_CLEAR: glClear((GLbitfield)o.a); break;
		case OP_COLOR: glColor4f(o.c[0], o.c[1], o.c[2], o.c[3]); break;
		case OP_SIZE: glPointSize(o.c[0]); break;
		case OP_BEGIN: glBegin((GLenum)o.a); break;
		case OP_END: glEnd(); break;
		case OP_VERTEX: glVertex2i(o.a, o.b); break;
		case OP_FLUSH: glFlush(); break;
		}
	}
}
