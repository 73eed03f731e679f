// The built program, started as a user starts it.
#include <gtest/gtest.h>

#include "app.h"
#include "proc.h"
#include "xserver.h"

namespace {

const std::string BIN = LORENZ_BIN;
const std::string prompt = PROMPT;
const std::string refusal = REFUSAL;
const std::string HELP = std::string(HELP_ROTATE) + "\n" + HELP_REDRAW + "\n";

// Without a display: a refusal must come before the toolkit is touched.
Launch headless(std::vector<std::string> args, std::optional<std::string> input = std::nullopt)
{
	return Launch{std::move(args), {}, {"DISPLAY"}, std::move(input)};
}

struct Refusal {
	std::string name;
	std::vector<std::string> args;
};

template <class T>
std::string case_name(const testing::TestParamInfo<T> &info)
{
	return info.param.name;
}

// Cases print as their names, which keeps the listed test names plain.
void PrintTo(const Refusal &c, std::ostream *os) { *os << c.name; }

// The words that users, scripts and the guides know, said once here: the
// program's header is the one place every copy reads them from.
TEST(Texts, AreTheOnesUsersKnow)
{
	EXPECT_STREQ(PROMPT, "Input parameter r (20<r<150,  24.74<r<145 preferred): ");
	EXPECT_STREQ(REFUSAL, "r must be 20<r<150");
	EXPECT_STREQ(TITLE, "Lorenz attrractor - projected view");
	EXPECT_STREQ(HELP_ROTATE, "Arrow keys to rotate.");
	EXPECT_STREQ(HELP_REDRAW, "R key to redraw.");
}

class Refused : public testing::TestWithParam<Refusal> {};

TEST_P(Refused, WritesTheRangeMessageAndFails)
{
	Child c;
	int status = run_to_end(c, BIN, headless(GetParam().args, "28\n"));
	EXPECT_EQ(c.text, refusal);  // no prompt: standard input is left alone
	EXPECT_EQ(status, 1);
}

INSTANTIATE_TEST_SUITE_P(Arguments, Refused, testing::Values(
	Refusal{"JustBelow", {"19.98"}}, Refusal{"JustAbove", {"150.02"}},
	Refusal{"Word", {"abc"}}, Refusal{"Empty", {""}}, Refusal{"Zero", {"0"}},
	Refusal{"Negative", {"-25"}}, Refusal{"Overflow", {"1e999"}},
	Refusal{"NegativeOverflow", {"-1e999"}}, Refusal{"NotANumber", {"nan"}},
	Refusal{"Infinity", {"inf"}}, Refusal{"ToolkitOption", {"-geometry", "640x480+0+0"}},
	Refusal{"OnlyFirstCounts", {"19.98", "28"}}), case_name<Refusal>);

struct Typed {
	std::string name;
	std::string input;
};

void PrintTo(const Typed &c, std::ostream *os) { *os << c.name; }

class RefusedAtPrompt : public testing::TestWithParam<Typed> {};

TEST_P(RefusedAtPrompt, PromptsThenRefuses)
{
	Child c;
	int status = run_to_end(c, BIN, headless({}, GetParam().input));
	EXPECT_EQ(c.text, prompt + refusal);
	EXPECT_EQ(status, 1);
}

// Empty and blank input end before a token arrives; the 16-character token
// keeps only its first 15 characters, which read as 2.
INSTANTIATE_TEST_SUITE_P(Input, RefusedAtPrompt, testing::Values(
	Typed{"EndOfInput", ""}, Typed{"OnlyBlanks", " \n\t\n"}, Typed{"Word", "abc\n"},
	Typed{"JustAbove", "150.02\n"}, Typed{"LongTokenCut", "0000000000000025\n"}),
	case_name<Typed>);

TEST(Prompt, StandardInputThatIsClosedReadsAsZero)
{
	Child c;
	int status = run_to_end(c, "/bin/sh", headless({"-c", "exec \"$0\" <&-", BIN}));
	EXPECT_EQ(c.text, prompt + refusal);
	EXPECT_EQ(status, 1);
}

struct Accepted {
	std::string name;
	std::vector<std::string> args;
	std::optional<std::string> input;
	std::string out;      // everything before the key help
	int width, height;    // of the drawing area
};

void PrintTo(const Accepted &c, std::ostream *os) { *os << c.name; }

class AcceptedWindow : public testing::TestWithParam<Accepted> {};

TEST_P(AcceptedWindow, EchoesOpensTheWindowAndClosesWithStatusZero)
{
	const Accepted &a = GetParam();
	XServer &x = xserver();
	Child c;
	start(c, BIN, Launch{a.args, {x.env(), "ASAN_OPTIONS=detect_leaks=0"}, {}, a.input});
	ASSERT_TRUE(wait_for_text(c, HELP, 20000)) << c.text;
	EXPECT_EQ(c.text, a.out + HELP);

	WinInfo w = find_window(x.dpy, TITLE, 20000);
	ASSERT_NE(w.id, 0u) << "no window titled " << TITLE;
	EXPECT_EQ(w.width, a.width);
	EXPECT_EQ(w.height, a.height);

	send_delete(x.dpy, w.id);
	ASSERT_TRUE(wait_exit(c, 20000));
	EXPECT_EQ(c.status, 0);
	EXPECT_EQ(c.text, a.out + HELP);
}

INSTANTIATE_TEST_SUITE_P(Values, AcceptedWindow, testing::Values(
	Accepted{"Lowest", {"19.99"}, std::nullopt, "r =  19.990\n", 800, 600},
	Accepted{"Highest", {"150.01"}, std::nullopt, "r = 150.010\n", 800, 600},
	Accepted{"TrailingText", {"30abc"}, std::nullopt, "r =  30.000\n", 800, 600},
	Accepted{"ToolkitGeometryAfterR", {"28", "-geometry", "640x480+10+20"}, std::nullopt,
		 "r =  28.000\n", 640, 480},
	Accepted{"PromptAfterBlankLines", {}, "\n  \n\t28\n", prompt + "r =  28.000\n", 800, 600},
	Accepted{"PromptLongTokenCut", {}, "00000000000003099\n", prompt + "r =  30.000\n", 800, 600}),
	case_name<Accepted>);

}  // namespace
