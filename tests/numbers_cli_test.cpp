// lorenz-numbers as a notebook runs it: its words, JSON and CSV, and its
// refusals, for a table of arguments.
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app.h"
#include "numbers.h"

namespace {

// What one run left behind: the whole of each stream, and the exit status, or 128 plus the signal
// number when a signal ended the command.
struct Result { std::string out, err; int status; };

const char EMULATOR[] = LORENZ_NUMBERS_EMULATOR;  // empty but in a cross build

// Runs the command with its standard output and error apart (through the
// emulator of a cross build).
Result run(const std::vector<std::string> &args)
{
	int out[2], err[2];
	if (pipe(out) != 0 || pipe(err) != 0)
		abort();
	pid_t pid = fork();
	if (pid == 0) {
		dup2(out[1], 1);
		dup2(err[1], 2);
		std::vector<char *> argv;
		// An empty EMULATOR leaves the command itself as argv[0]; otherwise the emulator is
		// started and takes the command and its arguments as its own.
		if (EMULATOR[0])
			argv.push_back(const_cast<char *>(EMULATOR));
		argv.push_back(const_cast<char *>(LORENZ_NUMBERS_BIN));
		for (const std::string &a : args)
			argv.push_back(const_cast<char *>(a.c_str()));
		argv.push_back(nullptr);
		execvp(argv[0], argv.data());
		// Reached when execvp fails. _exit skips the exit handlers and stdio flushing of the
		// copied test process; 127 is the status a shell gives for a command it cannot find.
		_exit(127);
	}
	// A pipe reports its end once no writer is left, so the parent must drop its own write ends or
	// the loop below would wait for ever.
	close(out[1]);
	close(err[1]);
	Result res{"", "", -1};
	// Both pipes are watched together: reading one to its end first could leave the command
	// blocked on the other once that pipe is full.
	pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
	std::string *texts[2] = {&res.out, &res.err};
	for (int open = 2; open > 0;) {
		poll(fds, 2, -1);
		for (int i = 0; i < 2; i++) {
			if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP)))
				continue;
			char buf[4096];
			// POLLHUP can come with bytes still in the pipe, so the end is taken from read
			// returning 0 (or failing), not from the event.
			ssize_t n = read(fds[i].fd, buf, sizeof buf);
			if (n > 0) {
				texts[i]->append(buf, (size_t)n);
			} else {
				close(fds[i].fd);
				// poll passes over a negative descriptor, so the finished pipe no longer wakes the
				// loop while the other is still open.
				fds[i].fd = -1;
				open--;
			}
		}
	}
	int status;
	// Waiting comes after the reading, since a command blocked on a full pipe would never exit.
	waitpid(pid, &status, 0);
	// An exit with 2 gives 2; an end by signal 11 gives 128 + 11 = 139, so a crash cannot pass for
	// the 0 or 2 the tests expect.
	res.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
	return res;
}

// What the library writes, as the command should.
template <class Write>
std::string written(Write write)
{
	char *text = nullptr;
	size_t size = 0;
	FILE *f = open_memstream(&text, &size);
	write(f);
	// text and size are settled by fclose, so the string is made after it; the buffer is malloc's
	// and is freed here.
	fclose(f);
	std::string s(text, size);
	free(text);
	return s;
}

const std::string USAGE =
	"usage: lorenz-numbers [--time T] [--json] r\n"
	"       lorenz-numbers --diagram FROM TO COUNT\n";

// One run and the lines its output must contain, in whatever order and among others. The name
// becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct Words { std::string name; std::vector<std::string> args; std::vector<std::string> lines; };
void PrintTo(const Words &c, std::ostream *os) { *os << c.name; }

class InWords : public testing::TestWithParam<Words> {};

TEST_P(InWords, PrintsTheNumbersASentenceEach)
{
	Result res = run(GetParam().args);
	EXPECT_EQ(res.status, 0);
	EXPECT_EQ(res.err, "");
	// The newline holds each text to the end of its line: extra digits or words after it fail.
	for (const std::string &line : GetParam().lines)
		EXPECT_NE(res.out.find(line + "\n"), std::string::npos) << "no line: " << line << "\nin:\n" << res.out;
}

// The fixed points can be checked by hand. At r = 28, C+ has x = y = sqrt(8/3 * 27) = sqrt(72) =
// 8.4853 and z = 27, and the origin's largest eigenvalue is (-11 + sqrt(1201)) / 2 = 11.8277. Text
// after r is dropped, so 28abc is 28 and 99,96 is 99.
INSTANTIATE_TEST_SUITE_P(Arguments, InWords, testing::Values(
	Words{"Chaos", {"28"}, {
		"The Lorenz system at r = 28 (sigma = 10, beta = 8/3).",
		"Their sum: -13.6667; the equations give -(sigma + 1 + beta) = -41/3 = -13.6667 at every r.",
		"Kaplan-Yorke dimension: 2.0620.",
		"Two nearby starts part: their distance doubles every 0.7669 time units (ln 2 / lambda1).",
		"Fixed point origin (0.0000, 0.0000, 0.0000): eigenvalues 11.8277, -2.6667, -22.8277; unstable.",
		"Fixed point C+ (8.4853, 8.4853, 27.0000): eigenvalues -13.8546, 0.0940 + 10.1945i, 0.0940 - 10.1945i; unstable.",
		"Fixed point C- (-8.4853, -8.4853, 27.0000): eigenvalues -13.8546, 0.0940 + 10.1945i, 0.0940 - 10.1945i; unstable."}},
	Words{"ShortTime", {"--time", "100", "28"}, {
		"Lyapunov exponents over a time of 100, after 100 thrown away: 0.9371, -0.0064, -14.5974."}},
	Words{"TextAfterTheNumber", {"28abc", "--time", "100"}, {"The Lorenz system at r = 28 (sigma = 10, beta = 8/3)."}},
	Words{"BelowHopf", {"--time", "1000", "21"}, {
		"No distance between nearby starts grows: lambda1 is not above zero.",
		"Fixed point C+ (7.3030, 7.3030, 20.0000): eigenvalues -13.4266, -0.1200 + 8.9123i, -0.1200 - 8.9123i; stable."}},
	Words{"CommaEndsTheNumber", {"99,96", "--time", "10"}, {"The Lorenz system at r = 99 (sigma = 10, beta = 8/3)."}},
	Words{"Lowest", {"--time", "10", "19.99"}, {"The Lorenz system at r = 19.99 (sigma = 10, beta = 8/3)."}},
	Words{"Highest", {"150.01", "--time", "10"}, {"The Lorenz system at r = 150.01 (sigma = 10, beta = 8/3)."}}),
	[](const testing::TestParamInfo<Words> &i) { return i.param.name; });

TEST(Json, TheLibrarysNumbersAsOneObject)
{
	Result res = run({"--json", "--time", "100", "28"});
	EXPECT_EQ(res.status, 0);
	EXPECT_EQ(res.err, "");
	// The library is called in the test with the same r and time, so the output must match to the
	// last byte.
	EXPECT_EQ(res.out, written([](FILE *f) { write_json(f, 28.0, lyapunov(28.0, 100.0), fixed_points(28.0)); }));
	// A digit must follow the optional minus, so nan and inf fail the shape, which the comparison
	// with the library's own writer would let through.
	const std::string num = "-?[0-9][0-9.e+-]*", pair = "\\[" + num + ", " + num + "\\]";
	const std::string point = "\\{\"point\": \\[" + num + ", " + num + ", " + num + "\\], \"eigenvalues\": \\[" +
	                          pair + ", " + pair + ", " + pair + "\\], \"stable\": (true|false)\\}";
	const std::regex shape("\\{\"r\": 28, \"time\": 100, \"lyapunov\": \\[" + num + ", " + num + ", " + num +
	                       "\\], \"kaplan_yorke\": " + num + ", \"fixed_points\": \\[" + point + ", " + point + ", " +
	                       point + "\\]\\}\n");
	EXPECT_TRUE(std::regex_match(res.out, shape)) << res.out;
}

TEST(Json, StableBelowHopf)
{
	Result res = run({"--json", "--time", "10", "21"});
	EXPECT_EQ(res.status, 0);
	// r = 21 lies below the Hopf point, 470/19 = 24.74: an unstable point is followed by another,
	// and the last point, which closes the list, is stable.
	EXPECT_NE(res.out.find("\"stable\": false}, {\"point\""), std::string::npos);
	EXPECT_NE(res.out.find("\"stable\": true}]}"), std::string::npos);
}

TEST(Csv, OneLineForEachMaximum)
{
	// from, to and count are what the arguments should be read as: 99.5abc must give the same
	// diagram as 99.5. The second case is a single column, with FROM equal to TO.
	struct { std::vector<std::string> args; double from, to; int count; } cases[] = {
		{{"--diagram", "99", "101", "3"}, 99.0, 101.0, 3},
		{{"--diagram", "28", "28", "1"}, 28.0, 28.0, 1},
		{{"--diagram", "99.5abc", "100", "2"}, 99.5, 100.0, 2},
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.args[1]);
		Result res = run(c.args);
		EXPECT_EQ(res.status, 0);
		EXPECT_EQ(res.err, "");
		// rfind with position 0 looks at the start alone, so this asks that the output begin with
		// the header.
		EXPECT_EQ(res.out.rfind("r,z\n", 0), 0u);
		EXPECT_EQ(res.out, written([&](FILE *f) { write_csv(f, orbit_diagram(c.from, c.to, c.count)); }));
	}
}

TEST(Help, PrintsTheUsage)
{
	Result res = run({"--help"});
	EXPECT_EQ(res.status, 0);
	EXPECT_EQ(res.out, USAGE);
}

// message is the part between the command's name and the usage; the test adds both and compares
// the whole of standard error.
struct Refusal { std::string name; std::vector<std::string> args; std::string message; };
void PrintTo(const Refusal &c, std::ostream *os) { *os << c.name; }

class Refused : public testing::TestWithParam<Refusal> {};

TEST_P(Refused, SaysWhatIsAcceptedAndExits2)
{
	Result res = run(GetParam().args);
	EXPECT_EQ(res.status, 2);
	// Standard output must stay empty, so arguments have to be checked before any result is
	// printed.
	EXPECT_EQ(res.out, "");
	EXPECT_EQ(res.err, "lorenz-numbers: " + GetParam().message + "\n" + USAGE);
}

const std::string R_RANGE = REFUSAL;
const std::string T_RANGE = "T must be a number from 1 to 1000000";
const std::string COUNT_RANGE = "COUNT must be a whole number from 1 to 100000";

// Limits are tried from just outside: 19.98 and 150.02 for r, where 19.99 and 150.01 are accepted
// above, and 100001 for COUNT. T is stricter than r about trailing text: 100s is refused, though
// 28abc is read as 28.
INSTANTIATE_TEST_SUITE_P(Arguments, Refused, testing::Values(
	Refusal{"NoR", {}, "r is missing"},
	Refusal{"JustBelow", {"19.98"}, R_RANGE}, Refusal{"JustAbove", {"150.02"}, R_RANGE},
	Refusal{"Word", {"abc"}, R_RANGE}, Refusal{"Empty", {""}, R_RANGE}, Refusal{"NotANumber", {"nan"}, R_RANGE},
	Refusal{"TwoR", {"28", "30"}, "one r only"},
	Refusal{"UnknownOption", {"--fast", "28"}, "the options are --time T, --json and --diagram FROM TO COUNT"},
	Refusal{"TimeMissing", {"28", "--time"}, T_RANGE}, Refusal{"TimeZero", {"--time", "0", "28"}, T_RANGE},
	Refusal{"TimeTooLong", {"--time", "1e7", "28"}, T_RANGE}, Refusal{"TimeWord", {"--time", "long", "28"}, T_RANGE},
	Refusal{"TimeTrailing", {"--time", "100s", "28"}, T_RANGE}, Refusal{"TimeNaN", {"--time", "nan", "28"}, T_RANGE},
	Refusal{"DiagramShort", {"--diagram", "99", "101"}, "--diagram takes FROM TO COUNT and nothing else"},
	Refusal{"DiagramWithJson", {"--diagram", "99", "101", "3", "--json"}, "--diagram takes FROM TO COUNT and nothing else"},
	Refusal{"DiagramFromOut", {"--diagram", "10", "101", "3"}, R_RANGE},
	Refusal{"DiagramToOut", {"--diagram", "99", "200", "3"}, R_RANGE},
	Refusal{"DiagramBackwards", {"--diagram", "101", "99", "3"}, "FROM must not be above TO"},
	Refusal{"CountZero", {"--diagram", "99", "101", "0"}, COUNT_RANGE},
	Refusal{"CountFraction", {"--diagram", "99", "101", "2.5"}, COUNT_RANGE},
	Refusal{"CountTooMany", {"--diagram", "99", "101", "100001"}, COUNT_RANGE},
	Refusal{"CountWord", {"--diagram", "99", "101", "many"}, COUNT_RANGE}),
	[](const testing::TestParamInfo<Refusal> &i) { return i.param.name; });

}  // namespace
