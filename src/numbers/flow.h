// The model's step for the numbers, at any r and with the tangent vectors
// beside the orbit; private to src/numbers.
#ifndef LORENZ_NUMBERS_FLOW_H
#define LORENZ_NUMBERS_FLOW_H

#include "model.h"
#include "numbers.h"

namespace flow {

constexpr double H = STEP;
constexpr double H2 = STEP / 2.0;  // what run_orbit sets h2 and h6 to
constexpr double H6 = STEP / 6.0;

// One classical Runge-Kutta step of s' = rate(k, s), k the stage; each
// stage's point and the combination grouped as the model's step has them,
// so that the orbit's doubles are the model's.
template <class Rate>
inline void rk4(double s[DIM], Rate rate)
{
	double f[4][DIM], q[DIM];

	rate(0, s, f[0]);
	for (int i = 0; i < DIM; i++)
		q[i] = s[i] + H2 * f[0][i];
	rate(1, q, f[1]);
	for (int i = 0; i < DIM; i++)
		q[i] = s[i] + H2 * f[1][i];
	rate(2, q, f[2]);
	for (int i = 0; i < DIM; i++)
		q[i] = s[i] + H * f[2][i];
	rate(3, q, f[3]);
	for (int i = 0; i < DIM; i++)
		s[i] = s[i] + H6 * (f[0][i] + f[1][i] + f[1][i] + f[2][i] + f[2][i] + f[3][i]);
}

inline void orbit_step(double rr, double p[DIM])
{
	rk4(p, [rr](int, const double *q, double *f) { lorenz_rates(rr, q[0], q[1], q[2], f[0], f[1], f[2]); });
}

}  // namespace flow

#endif
