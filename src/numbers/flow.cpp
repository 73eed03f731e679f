// The model's step for the numbers, at any r, and with tangent vectors
// carried beside the orbit.
#include "bitexact.h"
#include "model.h"
#include "numbers.h"

static const double H = STEP;
static const double H2 = STEP / 2.0;  // what run_orbit sets h2 and h6 to
static const double H6 = STEP / 6.0;

// One classical Runge-Kutta step of s' = rate(k, s), k the stage; each
// stage's point and the combination grouped as the model's step has them,
// so that the orbit's doubles are the model's.
template <class Rate>
static inline void rk4(double s[DIM], Rate rate)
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

void orbit_step(double rr, double p[DIM])
{
	rk4(p, [rr](int, const double *q, double *f) { lorenz_rates(rr, q[0], q[1], q[2], f[0], f[1], f[2]); });
}

// The Jacobian of the Lorenz equations at p, applied to v.
static void tangent_rates(double rr, const double p[DIM], const double v[DIM], double g[DIM])
{
	g[0] = 10.0 * (v[1] - v[0]);
	g[1] = ((rr - p[2]) * v[0] - v[1]) - p[0] * v[2];
	g[2] = (p[1] * v[0] + p[0] * v[1]) - (8.0 * v[2]) / 3.0;
}

// The orbit's step, keeping its four stages' points, then each tangent
// vector's step along them: the derivative of the orbit's step itself.
void tangent_step(double rr, double p[DIM], double v[DIM][DIM])
{
	double at[4][DIM];

	rk4(p, [rr, &at](int k, const double *q, double *f) {
		for (int i = 0; i < DIM; i++)
			at[k][i] = q[i];
		lorenz_rates(rr, q[0], q[1], q[2], f[0], f[1], f[2]);
	});
	for (int j = 0; j < DIM; j++)
		rk4(v[j], [rr, &at](int k, const double *w, double *g) { tangent_rates(rr, at[k], w, g); });
}
