// Refuses a build whose arithmetic would change the orbit or the pixels.
#ifndef LORENZ_BITEXACT_H
#define LORENZ_BITEXACT_H

#include <cfloat>

static_assert(FLT_EVAL_METHOD == 0, "each operation must round to a double (on x86, build with SSE2)");
#ifdef __FAST_MATH__
#error "fast math reorders and fuses the arithmetic that fixes every pixel"
#endif

#endif
