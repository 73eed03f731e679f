// Recording stand-ins for the GL and GLUT calls of the program, linked into
// tests in place of the real libraries, and a memory canvas fed from them.
#ifndef LORENZ_TEST_FAKEGL_H
#define LORENZ_TEST_FAKEGL_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "canvas.h"

enum Op { CLEAR, CLEAR_COLOR, COLOR, POINT_SIZE, BEGIN, END, VERTEX, FLUSH,
	  VIEWPORT, LOAD_IDENTITY, ORTHO, REDISPLAY };

struct Call {
	Op op;
	double v[6];  // the arguments, in order
};

extern std::vector<Call> gl_calls;

struct Px { int x, y; bool operator==(const Px &o) const { return x == o.x && y == o.y; } };

// The pixels of a row or a column of the canvas, in ascending order.
inline std::vector<Px> row(int x0, int x1, int y)
{
	std::vector<Px> v;
	for (int x = x0; x <= x1; x++)
		v.push_back({x, y});
	return v;
}

inline std::vector<Px> col(int x, int y0, int y1)
{
	std::vector<Px> v;
	for (int y = y0; y <= y1; y++)
		v.push_back({x, y});
	return v;
}

// One GL_POINTS batch: the vertices between a BEGIN and its END.
struct Batch {
	std::size_t at;  // index of its POINT_SIZE call
	std::vector<Px> v;
};
std::vector<Batch> batches(const std::vector<Call> &calls);

// The pixels after the recorded calls, with colour components converted to
// eight bits the way GL does.
Canvas render(const std::vector<Call> &calls, int w, int h);

// The frame the viewer should show of the orbit in the store, rendered in
// memory with its own projection and plotter: r, the view angles, a
// window of w x h.
Canvas expected(double r, int th, int ph, int w = 800, int h = 600);

#endif
