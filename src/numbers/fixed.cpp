// The fixed points and the eigenvalues of the Jacobian there, from its
// characteristic polynomial: one real root by bisection, then a quadratic.
#include <cmath>

#include "bitexact.h"
#include "numbers.h"

static const double BETA = 8.0 / 3.0;

// x^3 + a x^2 + b x + c at x, in Horner's grouping.
static double cubic(double a, double b, double c, double x)
{
	return ((x + a) * x + b) * x + c;
}

// A real root: a bracket by Cauchy's bound, halved until it cannot be.
static double real_root(double a, double b, double c)
{
	double bound = 1.0 + std::fmax(std::fabs(a), std::fmax(std::fabs(b), std::fabs(c)));
	double lo = -bound, hi = bound;  // cubic(lo) < 0 < cubic(hi)

	for (;;) {
		double mid = lo + (hi - lo) / 2.0;
		if (mid <= lo || mid >= hi)
			return mid;
		double f = cubic(a, b, c, mid);
		if (f == 0.0)
			return mid;
		if (f < 0.0)
			lo = mid;
		else
			hi = mid;
	}
}

static void eigenvalues(const double J[DIM][DIM], Eigenvalue out[DIM])
{
	double trace = (J[0][0] + J[1][1]) + J[2][2];
	double minors = ((J[0][0] * J[1][1] - J[0][1] * J[1][0]) + (J[0][0] * J[2][2] - J[0][2] * J[2][0])) +
	                (J[1][1] * J[2][2] - J[1][2] * J[2][1]);
	double det = (J[0][0] * (J[1][1] * J[2][2] - J[1][2] * J[2][1]) - J[0][1] * (J[1][0] * J[2][2] - J[1][2] * J[2][0])) +
	             J[0][2] * (J[1][0] * J[2][1] - J[1][1] * J[2][0]);
	double a = -trace, b = minors, c = -det;
	double x = real_root(a, b, c);
	// The rest: x^2 + p x + q, the cubic divided by (x - root).
	double p = a + x, q = b + p * x;
	double half = -p / 2.0, disc = half * half - q;
	if (disc >= 0.0) {
		double w = std::sqrt(disc);
		double u = half + w, l = half - w;
		double real[DIM] = {x, u, l};
		// Largest first: three values, sorted by exchanges.
		for (int i = 0; i < DIM; i++)
			for (int j = i + 1; j < DIM; j++)
				if (real[j] > real[i]) {
					double t = real[i];
					real[i] = real[j];
					real[j] = t;
				}
		for (int i = 0; i < DIM; i++)
			out[i] = {real[i], 0.0};
	} else {
		double w = std::sqrt(-disc);
		out[0] = {x, 0.0};
		out[1] = {half, w};
		out[2] = {half, -w};
	}
}

static FixedPoint at(double rr, double x, double y, double z)
{
	FixedPoint f = {{x, y, z}, {}, true};
	double J[DIM][DIM] = {{-10.0, 10.0, 0.0}, {rr - z, -1.0, -x}, {y, x, -BETA}};

	eigenvalues(J, f.eigenvalues);
	for (const Eigenvalue &e : f.eigenvalues)
		f.stable = f.stable && e.re < 0.0;
	return f;
}

std::vector<FixedPoint> fixed_points(double rr)
{
	std::vector<FixedPoint> points = {at(rr, 0.0, 0.0, 0.0)};
	if (rr > 1.0) {
		double w = std::sqrt(BETA * (rr - 1.0));
		points.push_back(at(rr, w, w, rr - 1.0));
		points.push_back(at(rr, -w, -w, rr - 1.0));
	}
	return points;
}
