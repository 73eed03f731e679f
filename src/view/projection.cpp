// View state and the parallel projection of model points onto the canvas.
#include <climits>
#include <cmath>

#include "bitexact.h"
#include "view.h"

int ith, iph, ixc, iyc;
double ct, st, cp, sp;

static const double PI10 = 3.1415926536;  // pi to ten decimals, as the views were made
static const double HALF = 0.5;           // added last, before truncation
static const double SCALE_NUM = 250.0;    // pixels spanned by a model length of r

void start_view()
{
	ixc = IXC0;
	iyc = IYC0;
	ith = ITH0;
	iph = IPH0;
	scale = SCALE_NUM / r;
}

void set_trig()
{
	double ph = ((double)iph * PI10) / 180.0;
	double th = ((double)ith * PI10) / 180.0;

	cp = std::cos(ph);
	sp = std::sin(ph);
	ct = std::cos(th);
	st = std::sin(th);
}

// Truncation toward zero, with values beyond the 32-bit range (and NaN)
// pinned to a limit far off the canvas instead of an undefined conversion.
static int to_canvas(double v)
{
	if (v >= 2147483648.0)
		return INT_MAX;
	if (v > -2147483649.0)
		return (int)v;
	return INT_MIN;
}

void proj(double x, double y, double z, int &ix, int &iy)
{
	double a = x * cp + y * sp;
	double b = z * ct - st * (x * sp - y * cp);

	ix = to_canvas(((double)ixc + scale * a) + HALF);
	iy = to_canvas(((double)iyc - scale * b) + HALF);
}
