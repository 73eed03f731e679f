// The GL calls of a frame pass through here in the benchmarks: on to the
// real library, into a counting sink, or onto a tape for replay.
#ifndef LORENZ_BENCH_GLSHIM_H
#define LORENZ_BENCH_GLSHIM_H

#include <cstdint>
#include <vector>

enum ShimMode { SHIM_GL, SHIM_COUNT, SHIM_RECORD };

struct GlOp {
	uint8_t op;      // which call
	int32_t a, b;    // integer arguments
	float c[4];      // float arguments
};

extern ShimMode shim_mode;
extern long shim_vertices;  // vertices seen in counting mode
extern long shim_batches;   // batches seen in counting mode
extern std::vector<GlOp> shim_tape;

void shim_init();  // looks up the real functions; needs the GL library loaded
// Replays a tape into the real library, call for call as the frame made them.
void shim_replay(const std::vector<GlOp> &tape);

#endif
