// One classical Runge-Kutta step of the Lorenz system. The grouping of
// every expression is deliberate: it fixes the doubles of the orbit.
#include "bitexact.h"
#include "model.h"

static inline void rates(double px, double py, double pz,
                         double &fx, double &fy, double &fz)
{
	lorenz_rates(r, px, py, pz, fx, fy, fz);
}

static inline double combine(double v, double a1, double a2, double a3, double a4)
{
	return v + h6 * (a1 + a2 + a2 + a3 + a3 + a4);
}

void rng(double x, double y, double z, double &xn, double &yn, double &zn)
{
	double a1, b1, c1, a2, b2, c2, a3, b3, c3, a4, b4, c4;

	rates(x, y, z, a1, b1, c1);
	rates(x + h2 * a1, y + h2 * b1, z + h2 * c1, a2, b2, c2);
	rates(x + h2 * a2, y + h2 * b2, z + h2 * c2, a3, b3, c3);
	rates(x + h * a3, y + h * b3, z + h * c3, a4, b4, c4);
	xn = combine(x, a1, a2, a3, a4);
	yn = combine(y, b1, b2, b3, b4);
	zn = combine(z, c1, c2, c3, c4);
}
