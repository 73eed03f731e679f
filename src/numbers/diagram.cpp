// The orbit diagram: the maxima of z after the transient, for each r from
// the model's start.
#include "bitexact.h"
#include "model.h"
#include "numbers.h"

static const int TRANSIENT_STEPS = (int)(TRANSIENT / STEP + 0.5);
static const int DIAGRAM_STEPS = (int)(DIAGRAM_TIME / STEP + 0.5);

double diagram_r(double from, double to, int count, int i)
{
	if (i == count - 1)
		return to;  // exactly, whatever the rounding of the steps
	return from + ((to - from) * (double)i) / (double)(count - 1);
}

// The top of the parabola through three samples a, b, c about a maximum b:
// the sampled b falls short of the orbit's maximum by up to (h/2)^2 z''/2.
static double peak(double a, double b, double c)
{
	double bend = (a - b) + (c - b);  // below zero at a strict maximum
	if (bend >= 0.0)
		return b;
	double d = c - a;
	return b - (d * d) / (8.0 * bend);
}

std::vector<Maximum> orbit_diagram_at(double rr)
{
	Start s = model_start();
	double p[DIM] = {s.x, s.y, s.z};
	std::vector<Maximum> out;

	for (int n = 0; n < TRANSIENT_STEPS; n++)
		orbit_step(rr, p);
	double a = p[2];
	orbit_step(rr, p);
	double b = p[2];
	for (int n = 0; n < DIAGRAM_STEPS; n++) {
		orbit_step(rr, p);
		double c = p[2];
		if (a < b && b >= c)
			out.push_back({rr, peak(a, b, c)});
		a = b;
		b = c;
	}
	return out;
}

std::vector<Maximum> orbit_diagram(double from, double to, int count)
{
	std::vector<Maximum> out;
	for (int i = 0; i < count; i++) {
		std::vector<Maximum> column = orbit_diagram_at(diagram_r(from, to, count, i));
		out.insert(out.end(), column.begin(), column.end());
	}
	return out;
}
