// The first frame in a real window equals the same frame rendered in memory.
#include <gtest/gtest.h>

#include "support/viewer.h"

namespace {

struct Shown {
	std::string name;
	std::string arg;
	double r;
	long seed;
};

// GoogleTest finds this by argument lookup, so it has to share Shown's namespace; failures then
// print the name.
void PrintTo(const Shown &c, std::ostream *os) { *os << c.name; }

class FirstFrame : public testing::TestWithParam<Shown> {};

TEST_P(FirstFrame, MatchesTheMemoryRendering)
{
	const Shown &s = GetParam();
	Viewer v;
	launch(v, {s.arg}, s.seed);
	// The assertions inside launch end only launch, so the test must stop here itself.
	if (HasFatalFailure())
		return;
	// Seed first, then one orbit, since the first frame shows the first orbit drawn.
	mirror_seed(s.r, s.seed);
	mirror_orbit();
	Canvas want = expected(s.r, 10, 30);
	EXPECT_EQ(wait_for_picture(v, want), "");
}

INSTANTIATE_TEST_SUITE_P(Values, FirstFrame, testing::Values(
	Shown{"Lowest", "19.99", 19.99, 1700000000},
	Shown{"Classic", "28", 28.0, 1765000000},
	Shown{"Middle", "99.96", 99.96, 42},
	Shown{"Highest", "150.01", 150.01, 1234567890}),
	[](const testing::TestParamInfo<Shown> &i) { return i.param.name; });

}  // namespace
