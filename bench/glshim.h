// The GL calls of a frame pass through here in the benchmarks: on to the
// real library, into a counting sink, or onto a tape for replay. The calls
// are those of the one list, gl_seam.h.
#ifndef LORENZ_BENCH_GLSHIM_H
#define LORENZ_BENCH_GLSHIM_H

#include <cstdint>
#include <vector>

#include "gl_seam.h"

enum ShimMode { SHIM_GL, SHIM_COUNT, SHIM_RECORD };

#define LORENZ_TAPE_OP(result, name, op, params, args) OP_##op,
enum TapeOp : uint8_t { LORENZ_GL_CALLS(LORENZ_TAPE_OP) };
#undef LORENZ_TAPE_OP

struct GlOp {
	TapeOp op;    // which call
	double v[6];  // its arguments, in order
};

extern ShimMode shim_mode;
extern long shim_vertices;  // vertices seen in counting mode
extern long shim_batches;   // batches seen in counting mode
extern std::vector<GlOp> shim_tape;

void shim_init();  // looks up the real functions, before any GL call
// Replays a tape into the real library, call for call as the frame made them.
void shim_replay(const std::vector<GlOp> &tape);

#endif
