// The numbers against the published values, their closed forms and the model.
#include <cmath>
#include <complex>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "model.h"
#include "numbers.h"
#include "support/exact.h"

namespace {

const double SUM = -41.0 / 3.0;         // -(sigma + 1 + beta), the trace of the Jacobian
const double HOPF = 470.0 / 19.0;       // where C+ and C- lose their stability
const double BETA = 8.0 / 3.0;
const double SHORT_TIME = 1000.0;       // enough where the default is not the point

// Sprott's spectrum and dimension at r = 28, and the spread of our own over
// starts at the default time (docs/numbers.md).
const double SPROTT[DIM] = {0.9056, 0.0, -14.5723};
const double SPROTT_DIMENSION = 2.0621;
const double SPREAD = 0.005;
const double DIMENSION_SPREAD = SPREAD / 14.5723;

TEST(Spectrum, SumIsTheTraceAtEveryR)
{
	for (double rr : {19.99, 28.0, 60.0, 100.2, 150.01}) {
		SCOPED_TRACE(rr);
		Spectrum s = lyapunov(rr, SHORT_TIME);
		EXPECT_NEAR((s.lambda[0] + s.lambda[1]) + s.lambda[2], SUM, 1e-4);
		EXPECT_GE(s.lambda[0], s.lambda[1]);
		EXPECT_GE(s.lambda[1], s.lambda[2]);
	}
}

TEST(Spectrum, AtR28IsSprottsForTheDefaultTime)
{
	Spectrum s = lyapunov(28.0, DEFAULT_TIME);
	for (int j = 0; j < DIM; j++)
		EXPECT_NEAR(s.lambda[j], SPROTT[j], SPREAD) << "lambda" << j + 1;
	EXPECT_NEAR(kaplan_yorke(s.lambda), SPROTT_DIMENSION, DIMENSION_SPREAD);
	EXPECT_EQ(s.time, DEFAULT_TIME);
}

// The model's starts for a spread of k: λ1 within the claimed spread of each.
TEST(Spectrum, LargestWithinTheSpreadOverStarts)
{
	for (int k : {0, 4096, 12288, 20480, 28672, KMAX}) {
		SCOPED_TRACE(k);
		Spectrum s = lyapunov(28.0, DEFAULT_TIME, {start_x(k), Y0, Z0});
		EXPECT_NEAR(s.lambda[0], SPROTT[0], SPREAD);
	}
}

// Below the Hopf point the orbit settles on C+ or C-: the two largest
// exponents are the real part of the complex pair there, the third the real one.
TEST(Spectrum, BelowHopfIsTheFixedPointsEigenvalues)
{
	for (double rr : {19.99, 21.0, 22.0}) {
		SCOPED_TRACE(rr);
		Spectrum s = lyapunov(rr, DEFAULT_TIME);
		std::vector<FixedPoint> f = fixed_points(rr);
		const Eigenvalue *e = f[1].eigenvalues;
		EXPECT_NEAR(s.lambda[0], e[1].re, 1e-4);
		EXPECT_NEAR(s.lambda[1], e[1].re, 1e-4);
		EXPECT_NEAR(s.lambda[2], e[0].re, 1e-4);
	}
}

// Inside the periodic windows λ1 is the orbit's own direction, zero; in
// chaos it is clearly above.
TEST(Spectrum, LargestIsZeroInWindowsAndPositiveInChaos)
{
	struct { double r; bool chaos; } cases[] = {
		{28.0, true}, {45.0, true}, {99.0, true}, {101.0, true}, {120.0, true},
		{99.8, false}, {100.2, false}, {100.5, false}, {146.0, false}, {150.01, false},
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.r);
		Spectrum s = lyapunov(c.r, DEFAULT_TIME);
		if (c.chaos) {
			EXPECT_GT(s.lambda[0], 0.5);
		} else {
			EXPECT_NEAR(s.lambda[0], 0.0, 1e-3);
			EXPECT_LT(s.lambda[1], -0.1);
		}
	}
}

TEST(Spectrum, RunningEstimateEndsAtTheLargest)
{
	Spectrum s = lyapunov(28.0, SHORT_TIME);
	ASSERT_EQ(s.running.size(), (size_t)(SHORT_TIME / (RUNNING_STEPS * STEP) + 0.5));
	EXPECT_EQ(g17(s.running.back()), g17(s.lambda[0]));
	EXPECT_GT(std::fabs(s.running.front() - s.lambda[0]), std::fabs(s.running[s.running.size() / 2] - s.lambda[0]));
}

TEST(Spectrum, SameNumbersEveryTime)
{
	Spectrum a = lyapunov(28.0, 100.0), b = lyapunov(28.0, 100.0);
	for (int j = 0; j < DIM; j++)
		EXPECT_EQ(g17(a.lambda[j]), g17(b.lambda[j]));
}

TEST(Dimension, KaplanYorkeCases)
{
	struct { double l[DIM]; double d; } cases[] = {
		{{0.9, 0.0, -14.4}, 2.0625}, {{-0.1, -0.2, -13.4}, 0.0}, {{0.0, -1.0, -12.7}, 1.0},
		{{1.0, -0.5, -2.0}, 2.25}, {{1.0, 1.0, 1.0}, 3.0},
	};
	for (const auto &c : cases)
		EXPECT_DOUBLE_EQ(kaplan_yorke(c.l), c.d) << c.l[0] << " " << c.l[1] << " " << c.l[2];
}

double char_poly(double rr, Eigenvalue e, double &imag)
{
	// λ^3 + (41/3) λ^2 + β(σ + r) λ + 2σβ(r - 1), at a complex λ
	double a = -SUM, b = BETA * (10.0 + rr), c = 20.0 * BETA * (rr - 1.0);
	std::complex<double> l(e.re, e.im), v = ((l + a) * l + b) * l + c;
	imag = v.imag();
	return v.real();
}

TEST(FixedPoints, AgainstTheirClosedForms)
{
	for (double rr : {19.99, 24.0, HOPF, 28.0, 99.96, 150.01}) {
		SCOPED_TRACE(rr);
		std::vector<FixedPoint> f = fixed_points(rr);
		ASSERT_EQ(f.size(), 3u);
		double root = std::sqrt(81.0 + 40.0 * rr);
		double origin[DIM] = {(-11.0 + root) / 2.0, -BETA, (-11.0 - root) / 2.0};
		for (int j = 0; j < DIM; j++) {
			EXPECT_EQ(f[0].point[j], 0.0);
			EXPECT_NEAR(f[0].eigenvalues[j].re, origin[j], 1e-12);
			EXPECT_EQ(f[0].eigenvalues[j].im, 0.0);
		}
		double w = std::sqrt(BETA * (rr - 1.0));
		for (int i : {1, 2}) {
			double sign = i == 1 ? 1.0 : -1.0;
			EXPECT_NEAR(f[i].point[0], sign * w, 1e-12);
			EXPECT_NEAR(f[i].point[1], sign * w, 1e-12);
			EXPECT_NEAR(f[i].point[2], rr - 1.0, 1e-12);
			const Eigenvalue *e = f[i].eigenvalues;
			EXPECT_EQ(e[0].im, 0.0);
			EXPECT_EQ(e[1].re, e[2].re);
			EXPECT_EQ(e[1].im, -e[2].im);
			EXPECT_GT(e[1].im, 0.0);
			EXPECT_NEAR((e[0].re + e[1].re) + e[2].re, SUM, 1e-9);
			for (int j = 0; j < DIM; j++) {
				double imag, real = char_poly(rr, e[j], imag);
				EXPECT_NEAR(real, 0.0, 1e-8 * rr * rr);
				EXPECT_NEAR(imag, 0.0, 1e-8 * rr * rr);
			}
		}
	}
}

// At the Hopf point the pair is on the imaginary axis, ±i sqrt(β(σ + r)),
// and the third eigenvalue is the whole trace.
TEST(FixedPoints, AtTheHopfPointThePairIsImaginary)
{
	std::vector<FixedPoint> f = fixed_points(HOPF);
	const Eigenvalue *e = f[1].eigenvalues;
	EXPECT_NEAR(e[0].re, SUM, 1e-12);
	EXPECT_NEAR(e[1].re, 0.0, 1e-12);
	EXPECT_NEAR(e[1].im, std::sqrt(BETA * (10.0 + HOPF)), 1e-12);
}

TEST(FixedPoints, CStableBelowHopfAndUnstableAbove)
{
	for (double rr : {19.99, 24.0, 24.73, 24.7368, 24.7369, 24.74, 28.0, 150.01}) {
		SCOPED_TRACE(rr);
		std::vector<FixedPoint> f = fixed_points(rr);
		EXPECT_FALSE(f[0].stable);
		EXPECT_EQ(f[1].stable, rr < HOPF);
		EXPECT_EQ(f[2].stable, rr < HOPF);
	}
}

TEST(FixedPoints, BelowOneTheOriginAloneAndStable)
{
	std::vector<FixedPoint> f = fixed_points(0.5);
	ASSERT_EQ(f.size(), 1u);
	EXPECT_TRUE(f[0].stable);
}

void set_model_step(double rr)
{
	r = rr;
	h = STEP;
	h2 = STEP / 2.0;
	h6 = STEP / 6.0;
}

// The numbers' steps move the orbit to the model's doubles, at every r.
TEST(Steps, TheModelsOrbit)
{
	for (double rr : {19.99, 28.0, 99.96, 150.01}) {
		SCOPED_TRACE(rr);
		set_model_step(rr);
		double x = 10.0, y = 12.0, z = 15.0, p[DIM] = {x, y, z}, q[DIM] = {x, y, z};
		double v[DIM][DIM] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
		for (int n = 0; n < 1000; n++) {
			rng(x, y, z, x, y, z);
			orbit_step(rr, p);
			tangent_step(rr, q, v);
		}
		for (double *s : {p, q}) {
			EXPECT_EQ(g17(s[0]), g17(x));
			EXPECT_EQ(g17(s[1]), g17(y));
			EXPECT_EQ(g17(s[2]), g17(z));
		}
	}
}

// A tangent vector's step is the orbit step's derivative: against a
// central difference of the step itself.
TEST(Steps, TangentIsTheStepsDerivative)
{
	const double eps = 1e-6;
	for (double rr : {19.99, 28.0, 150.01}) {
		double p[DIM] = {-3.0, 5.0, 20.0};
		double v[DIM][DIM] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
		double q[DIM] = {p[0], p[1], p[2]};
		tangent_step(rr, q, v);
		for (int j = 0; j < DIM; j++) {
			double up[DIM] = {p[0], p[1], p[2]}, down[DIM] = {p[0], p[1], p[2]};
			up[j] += eps;
			down[j] -= eps;
			orbit_step(rr, up);
			orbit_step(rr, down);
			for (int i = 0; i < DIM; i++)
				EXPECT_NEAR(v[j][i], (up[i] - down[i]) / (2.0 * eps), 1e-7) << "r " << rr << " d" << i << "/d" << j;
		}
	}
}

// The maxima of the model's own orbit, step for step: the numbers' step is
// the model's.
TEST(Diagram, MaximaOfTheModelsOrbit)
{
	const double rr = 28.0;
	std::vector<Maximum> got = orbit_diagram_at(rr);
	set_model_step(rr);
	double x = start_x(KMID), y = Y0, z = Z0;
	std::vector<double> zs;
	for (int n = 0; n < (int)((TRANSIENT + DIAGRAM_TIME) / STEP + 0.5) + 1; n++) {
		rng(x, y, z, x, y, z);
		if (n >= (int)(TRANSIENT / STEP + 0.5) - 1)
			zs.push_back(z);
	}
	size_t m = 0;
	for (size_t i = 1; i + 1 < zs.size(); i++)
		if (zs[i - 1] < zs[i] && zs[i] >= zs[i + 1]) {
			ASSERT_LT(m, got.size());
			EXPECT_EQ(got[m].r, rr);
			EXPECT_GE(got[m].z, zs[i]);
			EXPECT_LT(got[m].z - zs[i], 0.05);  // the parabola through the samples, a little above
			m++;
		}
	EXPECT_EQ(m, got.size());
	EXPECT_GT(m, 50u);
}

size_t distinct_maxima(double rr)
{
	std::set<long> seen;
	for (const Maximum &m : orbit_diagram_at(rr))
		seen.insert(std::lround(m.z * 100.0));
	return seen.size();
}

// Sparrow's window, about 99.524 to 100.795: few maxima inside, many out.
TEST(Diagram, WindowNear100)
{
	for (double rr : {99.8, 100.0, 100.2, 100.5}) {
		SCOPED_TRACE(rr);
		EXPECT_LE(distinct_maxima(rr), 16u);
	}
	for (double rr : {99.0, 99.3, 100.9, 101.0}) {
		SCOPED_TRACE(rr);
		EXPECT_GE(distinct_maxima(rr), 64u);
	}
}

TEST(Diagram, ColumnsFromTheFirstToTheLastR)
{
	EXPECT_EQ(diagram_r(19.99, 150.01, 7, 0), 19.99);
	EXPECT_EQ(diagram_r(19.99, 150.01, 7, 6), 150.01);
	EXPECT_EQ(diagram_r(28.0, 28.0, 1, 0), 28.0);
	std::vector<Maximum> all = orbit_diagram(99.0, 101.0, 3);
	std::set<double> rs;
	for (const Maximum &m : all)
		rs.insert(m.r);
	EXPECT_EQ(rs, (std::set<double>{99.0, 100.0, 101.0}));
	EXPECT_EQ(all.size(), orbit_diagram_at(99.0).size() + orbit_diagram_at(100.0).size() + orbit_diagram_at(101.0).size());
}

TEST(Log, WithinAnUlpOfTheLibrarys)
{
	for (double v : {1e-300, 1e-5, 0.3, 0.70710678118654746, 0.7071067811865476, 1.0, 1.0000001, 2.0, 3.0,
	                 10.0, 1e10, 1.7e308}) {
		SCOPED_TRACE(v);
		double want = std::log(v);
		EXPECT_NEAR(exact_log(v), want, 2.3e-16 * std::fmax(1.0, std::fabs(want)));
	}
	EXPECT_EQ(exact_log(1.0), 0.0);
}

}  // namespace
