/*
 * Stands in for the GL and GLUT libraries: the functions in the two call lists are defined to
 * append their op and arguments to gl_calls, and batches() groups the recorded vertices.
 */
#include "fakegl.h"

#include <GL/gl.h>
#include <GL/freeglut.h>

#include <type_traits>

std::vector<Call> gl_calls;

template <class T>
static double num(T a)
{
	// Pointers and other non-numbers are stored as 0, so no address enters the record.
	if constexpr (std::is_arithmetic_v<T>)
		return (double)a;
	else
		return 0;
}

// Recorder{OP}(arguments...): one call onto gl_calls.
struct Recorder {
	Op op;
	template <class... A>
	void operator()(A... a) const { gl_calls.push_back({op, {num(a)...}}); }
};

#define LORENZ_GL_STAND_IN(result, name, op, params, args) \
	result APIENTRY name params { Recorder{op} args; return result(); }
#define LORENZ_GLUT_STAND_IN(result, name, op, params, args) \
	result FGAPIENTRY name params { Recorder{op} args; return result(); }
extern "C" {
LORENZ_GL_CALLS(LORENZ_GL_STAND_IN)
LORENZ_GLUT_CALLS(LORENZ_GLUT_STAND_IN)
}

std::vector<Batch> batches(const std::vector<Call> &calls)
{
	std::vector<Batch> out;
	for (size_t i = 0; i < calls.size(); i++) {
		// A point size opens a batch and leaves its index there; vertices before the first one are
		// dropped.
		if (calls[i].op == POINT_SIZE)
			out.push_back({i, {}});
		else if (calls[i].op == VERTEX && !out.empty())
			out.back().v.push_back({(int)calls[i].v[0], (int)calls[i].v[1]});
	}
	return out;
}
