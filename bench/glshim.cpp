#include "glshim.h"

#include <dlfcn.h>

#include <utility>

#include <GL/gl.h>

ShimMode shim_mode = SHIM_GL;
long shim_vertices, shim_batches;
std::vector<GlOp> shim_tape;

#define LORENZ_REAL(result, name, op, params, args) static result(APIENTRY *real_##name) params;
LORENZ_GL_CALLS(LORENZ_REAL)

template <class F>
static void find(F &f, const char *name)
{
	f = (F)dlsym(RTLD_NEXT, name);
}

void shim_init()
{
#define LORENZ_FIND(result, name, op, params, args) find(real_##name, #name);
	LORENZ_GL_CALLS(LORENZ_FIND)
}

// Taper{OP}(arguments...): one call onto the tape.
struct Taper {
	TapeOp op;
	template <class... A>
	void operator()(A... a) const { shim_tape.push_back({op, {(double)a...}}); }
};

// What the counting sink counts: batches and vertices.
static inline void count(TapeOp op)
{
	if (op == OP_BEGIN)
		shim_batches++;
	else if (op == OP_VERTEX)
		shim_vertices++;
}

#define LORENZ_SHIM(result, name, op, params, args) \
	result APIENTRY name params \
	{ \
		if (shim_mode == SHIM_GL) \
			return real_##name args; \
		if (shim_mode == SHIM_RECORD) \
			Taper{OP_##op} args; \
		else \
			count(OP_##op); \
		return result(); \
	}
extern "C" {
LORENZ_GL_CALLS(LORENZ_SHIM)
}

// f with the tape's arguments converted back to its parameters.
template <class... P, std::size_t... I>
static void call(void(APIENTRY *f)(P...), const double *v, std::index_sequence<I...>)
{
	f((P)v[I]...);
}

template <class... P>
static void call(void(APIENTRY *f)(P...), const double *v)
{
	call(f, v, std::index_sequence_for<P...>{});
}

// Through the same entry points as the frame itself, so that both pay the
// same small toll on the way to the library.
void shim_replay(const std::vector<GlOp> &t)
{
#define LORENZ_REPLAY(result, name, op, params, args) \
	case OP_##op: call(name, o.v); break;
	for (const GlOp &o : t) {
		switch (o.op) {
		LORENZ_GL_CALLS(LORENZ_REPLAY)
		}
	}
}
