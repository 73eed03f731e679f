// Keys and resizes sent through a real X server, each answer checked in the
// window's pixels against the frame rendered in memory.
#include <algorithm>
#include <cstdlib>
#include <random>

#include <gtest/gtest.h>

#include "app.h"
#include "support/viewer.h"
#include "view.h"

namespace {

// The viewer and the test's copy of its state, kept in step.
class Controls : public WindowTest {
protected:
	// Starts the viewer and waits for its first frame, as a user sees it
	// before touching it. (A resize that lands before the first frame can
	// leave Mesa's software renderer drawing against the old size until the
	// next redraw.)
	void open(double r_, long seed)
	{
		rv = r_;
		launch(v, {std::to_string(r_)}, seed);
		if (HasFatalFailure())
			return;
		point_at(v);
		mirror_seed(rv, seed);
		mirror_orbit();
		shows("first frame");
	}

};

TEST_F(Controls, ArrowKeysTurnTheViewToTheLimitsAndNoFurther)
{
	open(28.0, 1000);
	ASSERT_FALSE(HasFatalFailure());
	turns({
		{5, "Left", 10, 35, "left 5"},
		{3, "Right", 10, 32, "right 3"},
		{80, "Down", 90, 32, "down to 90"},
		{4, "Down", 90, 32, "down at 90"},
		{37, "Up", 53, 32, "up 37"},
		{60, "Up", 0, 32, "up past 0"},
		{330, "Left", 0, 360, "left past 360"},
		{1, "Right", 0, 359, "right from 360"},
		{725, "Right", 0, -360, "right past -360"},
		{2, "Left", 0, -358, "left from -360"},
	});
}

TEST_F(Controls, RInEitherCaseShowsTheNextOrbit)
{
	open(28.0, 2024);
	ASSERT_FALSE(HasFatalFailure());
	arrows(20, "Left", 10, 50);
	shows("turned");
	press({"R"});
	mirror_orbit();
	shows("after R");
	press({"r"});
	mirror_orbit();
	shows("after r");
	press({"ctrl+r", "F1", "Prior", "Home", "a"});
	arrows(1, "Up", 9, 50);  // the keys above changed nothing
	shows("after keys without a meaning");
}

TEST_F(Controls, ResizedWindowShowsTheCanvasUnscaled)
{
	open(99.96, 77);
	ASSERT_FALSE(HasFatalFailure());
	const int sizes[][2] = {{400, 300}, {1000, 800}, {800, 600}, {333, 677}};
	for (auto &s : sizes) {
		resize_window(v, s[0], s[1]);
		w = s[0];
		h = s[1];
		shows((std::to_string(w) + "x" + std::to_string(h)).c_str());
	}
}

struct Ending {
	std::string name;
	std::vector<std::string> keys;  // none: the window is closed instead
};

void PrintTo(const Ending &e, std::ostream *os) { *os << e.name; }

class Ends : public testing::TestWithParam<Ending> {};

TEST_P(Ends, WithStatusZero)
{
	Viewer v;
	launch(v, {"28"}, 5);
	ASSERT_FALSE(HasFatalFailure());
	point_at(v);
	if (GetParam().keys.empty())
		send_delete(xserver().dpy, v.win.id);
	else
		press(GetParam().keys);
	ASSERT_TRUE(wait_exit(v.proc, 30000)) << "still running";
	EXPECT_EQ(v.proc.status, 0);
	EXPECT_EQ(v.proc.text, std::string("r =  28.000\n") + HELP);
}

INSTANTIATE_TEST_SUITE_P(Ways, Ends, testing::Values(
	Ending{"q", {"q"}}, Ending{"Q", {"Q"}}, Ending{"Esc", {"Escape"}},
	Ending{"WindowClosed", {}}),
	[](const testing::TestParamInfo<Ending> &i) { return i.param.name; });

// Thousands of keys and odd sizes: the program keeps its limits, shows
// the frame they give, and still answers Esc. In the sanitizer build any
// finding ends it with a failure status.
TEST_F(Controls, StormOfKeysAndResizes)
{
	open(150.01, 31337);
	ASSERT_FALSE(HasFatalFailure());
	std::mt19937 gen(7);
	// Each key and what it does to the angles, which stop at their limits.
	struct Key {
		const char *name;
		int dth, dph;
	};
	const Key keys_[] = {{"Left", 0, 1}, {"Right", 0, -1}, {"Up", -1, 0}, {"Down", 1, 0}, {"Left", 0, 1},
			     {"Down", 1, 0}, {"x", 0, 0}, {"F5", 0, 0}, {"Next", 0, 0}, {"ctrl+r", 0, 0}};
	const int sizes[][2] = {{1, 1}, {0, 0}, {0, 50}, {32000, 40}, {5, 20000}, {640, 1}};
	for (int round = 0; round < 6; round++) {
		std::vector<std::string> keys;
		for (int i = 0; i < 700; i++) {
			const Key &k = keys_[gen() % 10];
			keys.push_back(k.name);
			th = std::clamp(th + k.dth, 0, 90);
			ph = std::clamp(ph + k.dph, -360, 360);
		}
		keys.push_back("R");
		press(keys);
		mirror_orbit();
		resize_window(v, sizes[round][0], sizes[round][1]);
	}
	resize_window(v, 800, 600);
	shows("after the storm");
	press({"Escape"});
	ASSERT_TRUE(wait_exit(v.proc, 60000)) << "no answer to Esc";
	EXPECT_EQ(v.proc.status, 0);
}

}  // namespace
