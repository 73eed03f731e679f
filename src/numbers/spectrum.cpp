// The Lyapunov spectrum by Benettin's method, and the Kaplan-Yorke dimension.
#include <cmath>

#include "bitexact.h"
#include "flow.h"
#include "numbers.h"

Start model_start()
{
	return {start_x(KMID), Y0, Z0};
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
static void tangent_step(double rr, double p[DIM], double v[DIM][DIM])
{
	double at[4][DIM];

	flow::rk4(p, [rr, &at](int k, const double *q, double *f) {
		for (int i = 0; i < DIM; i++)
			at[k][i] = q[i];
		lorenz_rates(rr, q[0], q[1], q[2], f[0], f[1], f[2]);
	});
	for (int j = 0; j < DIM; j++)
		flow::rk4(v[j], [rr, &at](int k, const double *w, double *g) { tangent_rates(rr, at[k], w, g); });
}

static double dot(const double a[DIM], const double b[DIM])
{
	return (a[0] * b[0] + a[1] * b[1]) + a[2] * b[2];
}

// Modified Gram-Schmidt: each vector loses its parts along the ones before
// and is made a unit; grow[j] gets the log of the j-th length.
static void orthonormalise(double v[DIM][DIM], double grow[DIM])
{
	for (int j = 0; j < DIM; j++) {
		for (int i = 0; i < j; i++) {
			double d = dot(v[i], v[j]);
			for (int c = 0; c < DIM; c++)
				v[j][c] = v[j][c] - d * v[i][c];
		}
		double n = std::sqrt(dot(v[j], v[j]));
		for (int c = 0; c < DIM; c++)
			v[j][c] = v[j][c] / n;
		grow[j] = exact_log(n);
	}
}

// Steps in whole renormalisation intervals, the nearest to a time.
static long long intervals(double time)
{
	return (long long)(time / (STEP * RENORM_STEPS) + 0.5);
}

Spectrum lyapunov(double rr, double time, Start from)
{
	double p[DIM] = {from.x, from.y, from.z};
	double v[DIM][DIM] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
	double grow[DIM], sum[DIM] = {0, 0, 0};
	Spectrum s;

	// The tangent vectors turn toward the growing directions in the transient too.
	for (long long n = intervals(TRANSIENT); n > 0; n--) {
		for (int k = 0; k < RENORM_STEPS; k++)
			tangent_step(rr, p, v);
		orthonormalise(v, grow);
	}
	long long total = intervals(time);
	constexpr int PER_SAMPLE = RUNNING_STEPS / RENORM_STEPS;
	static_assert(PER_SAMPLE * RENORM_STEPS == RUNNING_STEPS, "samples at renormalisations");
	s.running.reserve((size_t)(total / PER_SAMPLE));
	for (long long n = 1; n <= total; n++) {
		for (int k = 0; k < RENORM_STEPS; k++)
			tangent_step(rr, p, v);
		orthonormalise(v, grow);
		for (int j = 0; j < DIM; j++)
			sum[j] = sum[j] + grow[j];
		if (n % PER_SAMPLE == 0)
			s.running.push_back(sum[0] / ((double)(n * RENORM_STEPS) * STEP));
	}
	s.time = (double)(total * RENORM_STEPS) * STEP;
	for (int j = 0; j < DIM; j++)
		s.lambda[j] = sum[j] / s.time;
	return s;
}

double kaplan_yorke(const double lambda[DIM])
{
	double sum = 0.0;
	for (int j = 0; j < DIM; j++) {
		if (sum + lambda[j] < 0.0)
			return j == 0 ? 0.0 : (double)j + sum / -lambda[j];
		sum = sum + lambda[j];
	}
	return (double)DIM;
}
