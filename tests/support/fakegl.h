// Recording stand-ins for the GL and GLUT calls of the program (the list in
// gl_seam.h), linked into tests in place of the real libraries.
#ifndef LORENZ_TEST_FAKEGL_H
#define LORENZ_TEST_FAKEGL_H

#include <cstddef>
#include <vector>

#include "gl_seam.h"
#include "pixels.h"

#define LORENZ_OP(result, name, op, params, args) op,
enum Op { LORENZ_GL_CALLS(LORENZ_OP) LORENZ_GLUT_CALLS(LORENZ_OP) };
#undef LORENZ_OP

struct Call {
	Op op;
	double v[6];  // the numeric arguments, in order; pointers are not kept
};

extern std::vector<Call> gl_calls;

// One GL_POINTS batch: the vertices between a BEGIN and its END.
struct Batch {
	std::size_t at;  // index of its POINT_SIZE call
	std::vector<Px> v;
};
std::vector<Batch> batches(const std::vector<Call> &calls);

#endif
