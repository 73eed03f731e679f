/*
 * Checks the orbit generator, from single steps of rng to the stores filled by run_orbit and
 * get_orbit, against recorded digits and properties of the Lorenz equations. The parameter r, the
 * step constants and the arrays xx, yy, zz are globals the tests share. A store needed again must
 * be copied, since the next generation overwrites it.
 */
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "model.h"
#include "support/exact.h"

namespace {

struct P { double x, y, z; };

// The step tests call rng without a generation, which would otherwise set these constants.
void set_steps()
{
	h = 0.005;
	h2 = 0.0025;
	h6 = 0.005 / 6.0;
}

P step(P p)
{
	P q;
	rng(p.x, p.y, p.z, q.x, q.y, q.z);
	return q;
}

// Comparing the digits also tells -0 from 0, which == on doubles would not.
void expect_point(P got, P want)
{
	EXPECT_EQ(g17(got.x), g17(want.x));
	EXPECT_EQ(g17(got.y), g17(want.y));
	EXPECT_EQ(g17(got.z), g17(want.z));
}

P entry(int i) { return {xx[i], yy[i], zz[i]}; }

const double ACCEPTED_R[] = {19.99, 24.74, 28.0, 99.96, 145.0, 150.01};

// One step at r = 28 from the reference start, and from a point on the z
// axis, which the flow keeps there.
TEST(Step, KnownStepsAtR28)
{
	struct { P from, to; } cases[] = {
		{{10, 12, 15}, {10.111912456322404, 12.581720695817314, 15.415223995144565}},
		{{0, 0, 15}, {0, 0, 14.801327427160494}},
	};
	r = 28.0;
	set_steps();
	for (const auto &c : cases) {
		SCOPED_TRACE(g17(c.from.z));
		expect_point(step(c.from), c.to);
	}
}

TEST(Step, OriginIsFixedForEveryAcceptedR)
{
	set_steps();
	for (double rv : ACCEPTED_R) {
		r = rv;
		SCOPED_TRACE(g17(rv));
		expect_point(step({0, 0, 0}), {0, 0, 0});
	}
}

TEST(Step, HalfTurnSymmetryIsExact)
{
	set_steps();
	const P pts[] = {{10, 12, 15}, {-3.25, 7.5, 30.125}, {0.001, -0.002, 1e-3}, {17.3, -21.9, 44.4}};
	for (double rv : ACCEPTED_R) {
		r = rv;
		for (P p : pts) {
			// The equations keep their form when x and y change sign together, and rounding is
			// symmetric about zero, so the two results match to the last digit.
			P a = step(p), b = step({-p.x, -p.y, p.z});
			expect_point(b, {-a.x, -a.y, a.z});
		}
	}
}

TEST(Orbit, StartingX)
{
	// k = 16384 is halfway along 32768 values spaced 0.001 / 32768 = 3.0517578125e-8 apart, which
	// gives 10.0.
	struct { int k; double x0; } cases[] = {
		{0, 9.9995}, {16384, 10.0}, {32767, 10.000499969482421},
	};
	for (auto c : cases)
		EXPECT_EQ(g17(start_x(c.k)), g17(c.x0)) << "k = " << c.k;
	EXPECT_NEAR(start_x(1) - start_x(0), 3.0517578125e-8, 1e-14);  // about, since 10 is added last
}

TEST(Orbit, StartingXTakesEveryKToADistinctValue)
{
	for (int k = 0; k < KMAX; k++)
		ASSERT_LT(start_x(k), start_x(k + 1)) << "k = " << k;
}

TEST(Orbit, StepConstantsAreSetByAGeneration)
{
	h = h2 = h6 = 0;
	r = 28.0;
	run_orbit(16384);
	EXPECT_EQ(g17(h), "0.0050000000000000001");
	EXPECT_EQ(g17(h2), "0.0025000000000000001");
	EXPECT_EQ(g17(h6), g17(0.0008333333333333334));
	// Dividing h by 6 and multiplying it by a rounded sixth differ in the last digits; this holds
	// the division.
	EXPECT_NE(g17(h6), g17(h * (1.0 / 6.0)));
}

TEST(Orbit, ReferenceEntriesAtR28)
{
	r = 28.0;
	run_orbit(16384);
	expect_point(entry(0), {4.683552838335758, 7.791726098378589, 14.331967786320174});
	expect_point(entry(NPTS - 1), {0.7004981959627425, 1.2689768141078146, 9.940187209130348});
}

TEST(Orbit, EntryZeroIsThePointAfter1001Steps)
{
	r = 28.0;
	run_orbit(16384);
	P p = {start_x(16384), 12, 15}, before{};
	for (int i = 0; i < 1001; i++) {
		before = p;
		p = step(p);
	}
	expect_point(entry(0), p);
	EXPECT_NE(g17(entry(0).x), g17(before.x));
	expect_point(entry(1), step(p));
}

TEST(Orbit, LowestRSpiralsIntoTheFixedPoint)
{
	r = 19.99;
	run_orbit(16384);
	// At r = 19.99 the fixed point has z = 18.99 and x = y = sqrt(50.64), about 7.116.
	double c = std::sqrt(8.0 * (r - 1.0) / 3.0);
	EXPECT_NEAR(xx[NPTS - 1], c, 1e-9);
	EXPECT_NEAR(yy[NPTS - 1], c, 1e-9);
	EXPECT_NEAR(zz[NPTS - 1], r - 1.0, 1e-9);
}

TEST(Orbit, SameKGivesTheSameStore)
{
	r = 28.0;
	run_orbit(1234);
	std::vector<double> a(xx, xx + NPTS), b(yy, yy + NPTS), c(zz, zz + NPTS);
	run_orbit(4321);
	// Shows that the store was really overwritten, so the match below is not a leftover.
	ASSERT_NE(a[NPTS - 1], xx[NPTS - 1]);
	run_orbit(1234);
	EXPECT_EQ(std::memcmp(a.data(), xx, sizeof xx), 0);
	EXPECT_EQ(std::memcmp(b.data(), yy, sizeof yy), 0);
	EXPECT_EQ(std::memcmp(c.data(), zz, sizeof zz), 0);
}

TEST(Orbit, GenerationDrawsExactlyOneValue)
{
	r = 28.0;
	srand(77);
	int first = rand(), second = rand();
	srand(77);
	get_orbit();
	EXPECT_EQ(rand(), second);

	// The drawn value keeps its top 15 bits as k.
	int k = first / (RAND_MAX / (KMAX + 1) + 1);
	// With a RAND_MAX of 2147483647 the divisor is 65535 + 1 = 65536, so the largest draw gives
	// 32767.
	ASSERT_GE(k, 0);
	ASSERT_LE(k, KMAX);
	std::vector<double> got(xx, xx + NPTS);
	run_orbit(k);
	EXPECT_EQ(std::memcmp(got.data(), xx, sizeof xx), 0);
}

}  // namespace
