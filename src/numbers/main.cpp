// lorenz-numbers: the Lyapunov exponents, the dimension and the fixed points
// at an r, or the orbit diagram over a range of r, for notebooks and worksheets.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app.h"
#include "numbers.h"

static const int BAD_ARGUMENTS = 2;
static const char USAGE[] =
	"usage: lorenz-numbers [--time T] [--json] r\n"
	"       lorenz-numbers --diagram FROM TO COUNT\n";

[[noreturn]] static void refuse(const char *what)
{
	fprintf(stderr, "lorenz-numbers: %s\n%s", what, USAGE);
	exit(BAD_ARGUMENTS);
}

// r as lorenz reads it: atof, and lorenz's range.
static double r_argument(const char *text)
{
	double v = atof(text);
	if (!r_ok(v))
		refuse(REFUSAL);
	return v;
}

// A number that is the whole text and lies in [lo, hi].
static bool full_number(const char *text, double lo, double hi, double &v)
{
	char *end;
	errno = 0;
	v = strtod(text, &end);
	return end != text && *end == '\0' && errno == 0 && v >= lo && v <= hi;
}

static int diagram(int argc, char **argv)
{
	if (argc != 5)
		refuse("--diagram takes FROM TO COUNT and nothing else");
	double from = r_argument(argv[2]), to = r_argument(argv[3]), count;
	if (!full_number(argv[4], 1, MAX_DIAGRAM, count) || count != std::floor(count))
		refuse("COUNT must be a whole number from 1 to 100000");
	if (from > to)
		refuse("FROM must not be above TO");
	write_csv(stdout, orbit_diagram(from, to, (int)count));
	return 0;
}

int main(int argc, char **argv)
{
	static_assert(MAX_DIAGRAM == 100000 && MIN_TIME == 1.0 && MAX_TIME == 1.0e6, "the limits in the refusals");
	double time = DEFAULT_TIME;
	bool json = false;
	const char *r_text = nullptr;

	if (argc == 2 && strcmp(argv[1], "--help") == 0) {
		printf("%s", USAGE);
		return 0;
	}
	if (argc > 1 && strcmp(argv[1], "--diagram") == 0)
		return diagram(argc, argv);
	for (int i = 1; i < argc; i++) {
		const char *a = argv[i];
		if (strcmp(a, "--json") == 0) {
			json = true;
		} else if (strcmp(a, "--time") == 0) {
			if (i + 1 == argc || !full_number(argv[++i], MIN_TIME, MAX_TIME, time))
				refuse("T must be a number from 1 to 1000000");
		} else if (a[0] == '-' && a[1] == '-') {
			refuse("the options are --time T, --json and --diagram FROM TO COUNT");
		} else if (r_text) {
			refuse("one r only");
		} else {
			r_text = a;
		}
	}
	if (!r_text)
		refuse("r is missing");
	double rr = r_argument(r_text);
	Spectrum s = lyapunov(rr, time);
	std::vector<FixedPoint> points = fixed_points(rr);
	(json ? write_json : write_words)(stdout, rr, s, points);
	return 0;
}
