// Orbit generation: a perturbed start, a discarded transient, then the store.
#include <cstdlib>

#include "model.h"

double h, h2, h6;
double xx[NPTS], yy[NPTS], zz[NPTS];

static const double KSCALE = 3.0517578125e-05;  // 2^-15: k spread over [0, 1)
static const double KSHIFT = 0.5;               // centres the spread on 0
static const double KAMP = 0.001;               // width of the perturbation

// The top 15 bits of rand's range: the low bits of some generators are poor.
// Where RAND_MAX is 32767 (Windows' C runtime) the divisor is 1 and k is
// rand's value itself.
static int draw_k()
{
	return rand() / (RAND_MAX / (KMAX + 1) + 1);
}

double start_x(int k)
{
	return ((double)k * KSCALE - KSHIFT) * KAMP + X0;
}

void run_orbit(int k)
{
	double x = start_x(k), y = Y0, z = Z0;

	h = STEP;
	h2 = STEP / 2.0;
	h6 = h / 6.0;
	for (int i = 0; i < NSKIP; i++)
		rng(x, y, z, x, y, z);
	for (int i = 0; i < NPTS; i++) {
		rng(x, y, z, x, y, z);
		xx[i] = x;
		yy[i] = y;
		zz[i] = z;
	}
}

void get_orbit()
{
	run_orbit(draw_k());
}
