// The Lyapunov spectrum by Benettin's method, and the Kaplan-Yorke dimension.
#include <cmath>

#include "bitexact.h"
#include "model.h"
#include "numbers.h"

Start model_start()
{
	return {start_x(KMID), Y0, Z0};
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
