// The natural logarithm from the four operations, the same double on every
// machine: libraries' log may differ in the last bit.
#include <cmath>

#include "bitexact.h"
#include "numbers.h"

static const double SQRT_HALF = 0.70710678118654752440;
static const int TERMS = 14;  // of atanh's series: |s| <= 0.172, the last term below 1e-20

double exact_log(double v)
{
	int e;
	double m = std::frexp(v, &e);  // exact: v = m 2^e, m in [1/2, 1)

	if (m < SQRT_HALF) {
		m = m * 2.0;
		e = e - 1;
	}
	// log m = 2 atanh s = 2 (s + s^3/3 + s^5/5 + ...), s = (m - 1) / (m + 1)
	double s = (m - 1.0) / (m + 1.0), s2 = s * s, sum = 0.0;
	for (int k = TERMS - 1; k >= 0; k--)
		sum = 1.0 / (double)(2 * k + 1) + s2 * sum;
	return (double)e * LN2 + 2.0 * s * sum;
}
