// The Windows build under Wine: console texts and exit statuses, and the
// real window's pixels after keys and resizes against the memory rendering.
// ctest hands it the exe in LORENZ_EXE; scripts/windows.sh runs it
// (ctest --preset wine) with a prepared WINEPREFIX.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "app.h"
#include "model.h"
#include "support/viewer.h"
#include "view.h"

namespace {

const char *const WINE = "/usr/bin/wine";
const int LATER_DRAWS = 64;  // generator draws searched for R's orbit

std::string exe()
{
	const char *e = getenv("LORENZ_EXE");
	return e ? e : "";
}

Launch wine_run(std::vector<std::string> args, std::optional<std::string> input = {})
{
	args.insert(args.begin(), exe());
	// Every run gets the display: Wine's desktop process keeps the first one.
	return Launch{args, {xserver().env(), "WINEDEBUG=-all", "WINEDLLOVERRIDES=mscoree,mshtml="}, {}, input};
}

// The console is in text mode on Windows: lines end in CR LF.
std::string unix_text(std::string s)
{
	std::string out;
	for (char c : s)
		if (c != '\r')
			out += c;
	return out;
}

// The C runtime's documented generator; srand gets the launch second.
struct CrtRand {
	uint32_t state;
	int next()
	{
		state = state * 214013u + 2531011u;
		return (int)(state >> 16 & 0x7fff);
	}
};

// Each test process has an X server of its own, and a Wine desktop left
// running by the test before would keep that one's display: Wine starts anew.
void needs_wine_setup()
{
	ASSERT_FALSE(exe().empty()) << "LORENZ_EXE names the Windows build";
	ASSERT_NE(getenv("WINEPREFIX"), nullptr) << "WINEPREFIX names a prepared prefix";
	ASSERT_EQ(std::system("wineserver -k 2>/dev/null; wineserver -w"), 0);
}

class Wine : public testing::Test {
protected:
	void SetUp() override { needs_wine_setup(); }
};

// The window's state as the test expects it, kept in step with the keys.
class WineWindow : public WindowTest {
protected:
	void SetUp() override { needs_wine_setup(); }

	CrtRand gen = {0};

	// Starts the exe and finds which launch second seeded it: only a first
	// frame equal to one of those seconds' orbits is accepted.
	void open(double r_, std::optional<std::string> input = {}, std::vector<std::string> args = {})
	{
		rv = r_;
		long t0 = (long)time(nullptr);
		launch_program(v, WINE, wine_run(args, input), HELP_REDRAW);
		if (HasFatalFailure())
			return;
		long t1 = (long)time(nullptr);
		EXPECT_EQ(v.win.width, 800);
		EXPECT_EQ(v.win.height, 600);
		point_at(v);
		std::vector<CrtRand> seeds;
		for (long s = t0; s <= t1; s++)
			seeds.push_back({(uint32_t)s});
		shows_one_of(seeds, "first frame");
	}

	// Waits for the orbit of the next draw from one of these generator
	// states; the one shown becomes the test's generator.
	void shows_one_of(std::vector<CrtRand> states, const char *what)
	{
		std::vector<Canvas> wants;
		for (CrtRand g : states) {
			r = rv;
			run_orbit(g.next());
			wants.push_back(expected(rv, th, ph, w, h));
		}
		auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(WINDOW_WAIT_MS);
		while (std::chrono::steady_clock::now() < end) {
			Canvas got = capture(v);
			for (size_t i = 0; i < wants.size(); i++)
				if (compare(wants[i], got).empty()) {
					gen = states[i];
					r = rv;
					run_orbit(gen.next());  // the store holds the orbit shown
					return;
				}
		}
		ADD_FAILURE() << what << ": the window shows none of the " << wants.size() << " orbits";
	}

	// Under Wine other code in the process draws from the same generator
	// between frames (8 draws in one run), so R may show a later draw.
	void shows_a_later_orbit(const char *what)
	{
		std::vector<CrtRand> states;
		CrtRand g = gen;
		for (int i = 0; i < LATER_DRAWS; i++) {
			states.push_back(g);
			g.next();
		}
		shows_one_of(states, what);
	}


	void ends_with_status_zero()
	{
		ASSERT_TRUE(wait_exit(v.proc, WINDOW_WAIT_MS)) << "still running";
		EXPECT_EQ(v.proc.status, 0);
	}
};

TEST_F(Wine, RefusesOutOfRangeWithStatusOne)
{
	for (const char *arg : {"19.98", "150.02", "abc", "0"}) {
		Child c;
		EXPECT_EQ(run_to_end(c, WINE, wine_run({arg}), 60000), 1) << arg;
		EXPECT_EQ(c.text, REFUSAL) << arg;
	}
}

TEST_F(Wine, RefusesEmptyInputAtThePrompt)
{
	Child c;
	EXPECT_EQ(run_to_end(c, WINE, wine_run({}, std::string("   \n")), 60000), 1);
	EXPECT_EQ(unix_text(c.text), std::string(PROMPT) + REFUSAL);
}

TEST_F(WineWindow, PromptedRShowsItsFirstFrameAndQEnds)
{
	open(28.0, std::string("\n 28\n"));
	ASSERT_FALSE(HasFatalFailure());
	EXPECT_EQ(unix_text(v.proc.text), std::string(PROMPT) + "r =  28.000\n" + HELP);
	press({"q"});
	ends_with_status_zero();
}

TEST_F(WineWindow, ArrowsToTheLimitsRAndResizes)
{
	open(28.0, {}, {"28"});
	ASSERT_FALSE(HasFatalFailure());
	turns({
		{85, "Down", 90, 30, "down past 90"},
		{95, "Up", 0, 30, "up past 0"},
		{335, "Left", 0, 360, "left past 360"},
		{725, "Right", 0, -360, "right past -360"},
	});
	press({"R"});
	shows_a_later_orbit("after R");
	const int sizes[][2] = {{400, 300}, {1000, 800}};
	for (auto &s : sizes) {
		resize_window(v, s[0], s[1]);
		w = s[0];
		h = s[1];
		shows((std::to_string(w) + "x" + std::to_string(h)).c_str());
	}
	press({"Escape"});
	ends_with_status_zero();
}

TEST_F(WineWindow, ShiftQEnds)
{
	open(19.99, {}, {"19.99"});
	ASSERT_FALSE(HasFatalFailure());
	press({"Q"});
	ends_with_status_zero();
}

TEST_F(WineWindow, ClosingTheWindowEnds)
{
	open(150.01, {}, {"150.01"});
	ASSERT_FALSE(HasFatalFailure());
	send_delete(xserver().dpy, v.win.id);
	ends_with_status_zero();
}

}  // namespace
