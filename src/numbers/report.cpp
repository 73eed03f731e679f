// The numbers in words, as JSON and as CSV.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "numbers.h"

// Turns computed results into text for three writers, which print to a stream the caller supplies
// and leave open. Doubles meant to be read back go through exact, while most figures in the prose
// report go through rounded. Both JSON and prose derive the Kaplan-Yorke dimension from the
// exponents at the time of writing.
static const int WORD_DECIMALS = 4;  // of every number in words
// Indexed by position in the points vector, so write_words needs at most three points, in this
// order.
static const char *const POINT_NAMES[] = {"origin", "C+", "C-"};

// The fewest digits, 15 to 17, that read back as the same double.
static std::string exact(double v)
{
	char buf[32];
	// Seventeen significant digits identify any finite double, so the last pass needs no break;
	// 0.1 already stops at 15 and prints as 0.1.
	for (int digits = 15; digits <= 17; digits++) {
		snprintf(buf, sizeof buf, "%.*g", digits, v);
		if (strtod(buf, nullptr) == v)
			break;
	}
	return buf;
}

// Rounded for reading; a value that rounds to zero is 0, never -0.
static std::string rounded(double v)
{
	char buf[48];
	snprintf(buf, sizeof buf, "%.*f", WORD_DECIMALS, v);
	std::string s = buf;
	// For example, -0.00003 prints as -0.0000 and loses its sign, while -0.0001 contains a 1 and
	// keeps it.
	if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos)
		s.erase(0, 1);
	return s;
}

static std::string eigenvalue_words(const Eigenvalue &e)
{
	// The comparison is exact: an imaginary part that is tiny but not zero still prints as a
	// complex number.
	if (e.im == 0.0)
		return rounded(e.re);
	return rounded(e.re) + (e.im > 0.0 ? " + " : " - ") + rounded(std::fabs(e.im)) + "i";
}

void write_words(FILE *out, double rr, const Spectrum &s, const std::vector<FixedPoint> &points)
{
	const double *l = s.lambda;
	double sum = (l[0] + l[1]) + l[2];

	fprintf(out, "The Lorenz system at r = %s (sigma = 10, beta = 8/3).\n", exact(rr).c_str());
	fprintf(out, "Lyapunov exponents over a time of %s, after %s thrown away: %s, %s, %s.\n",
	        exact(s.time).c_str(), exact(TRANSIENT).c_str(), rounded(l[0]).c_str(), rounded(l[1]).c_str(),
	        rounded(l[2]).c_str());
	fprintf(out, "Their sum: %s; the equations give -(sigma + 1 + beta) = -41/3 = %s at every r.\n",
	        rounded(sum).c_str(), rounded(-41.0 / 3.0).c_str());
	fprintf(out, "Kaplan-Yorke dimension: %s.\n", rounded(kaplan_yorke(l)).c_str());
	// The test also keeps the division below from a zero or negative exponent; an exponent of 0.9
	// gives 0.6931 / 0.9 = 0.7702.
	if (l[0] > 0.0)
		fprintf(out, "Two nearby starts part: their distance doubles every %s time units (ln 2 / lambda1).\n",
		        rounded(LN2 / l[0]).c_str());
	else
		fprintf(out, "No distance between nearby starts grows: lambda1 is not above zero.\n");
	for (size_t i = 0; i < points.size(); i++) {
		const FixedPoint &f = points[i];
		fprintf(out, "Fixed point %s (%s, %s, %s): eigenvalues %s, %s, %s; %s.\n", POINT_NAMES[i],
		        rounded(f.point[0]).c_str(), rounded(f.point[1]).c_str(), rounded(f.point[2]).c_str(),
		        eigenvalue_words(f.eigenvalues[0]).c_str(), eigenvalue_words(f.eigenvalues[1]).c_str(),
		        eigenvalue_words(f.eigenvalues[2]).c_str(), f.stable ? "stable" : "unstable");
	}
}

static std::string list(const double *v, int n)
{
	std::string s = "[";
	for (int i = 0; i < n; i++)
		s += (i ? ", " : "") + exact(v[i]);
	return s + "]";
}

void write_json(FILE *out, double rr, const Spectrum &s, const std::vector<FixedPoint> &points)
{
	fprintf(out, "{\"r\": %s, \"time\": %s, \"lyapunov\": %s, \"kaplan_yorke\": %s, \"fixed_points\": [",
	        exact(rr).c_str(), exact(s.time).c_str(), list(s.lambda, DIM).c_str(), exact(kaplan_yorke(s.lambda)).c_str());
	for (size_t i = 0; i < points.size(); i++) {
		const FixedPoint &f = points[i];
		std::string values;
		for (int j = 0; j < DIM; j++) {
			// JSON has no complex type, so each eigenvalue becomes a [re, im] array, real ones
			// included.
			double pair[2] = {f.eigenvalues[j].re, f.eigenvalues[j].im};
			values += (j ? ", " : "") + list(pair, 2);
		}
		fprintf(out, "%s{\"point\": %s, \"eigenvalues\": [%s], \"stable\": %s}", i ? ", " : "",
		        list(f.point, DIM).c_str(), values.c_str(), f.stable ? "true" : "false");
	}
	fprintf(out, "]}\n");
}

void write_csv(FILE *out, const std::vector<Maximum> &maxima)
{
	// The header is written even when there are no maxima.
	fprintf(out, "r,z\n");
	for (const Maximum &m : maxima)
		fprintf(out, "%s,%s\n", exact(m.r).c_str(), exact(m.z).c_str());
}
