// The numbers' calls for the page's worker: each fills a table of doubles
// in the module's memory and returns where it lies, its length first, so
// that the worker reads the same doubles that the command prints.
#include <emscripten/emscripten.h>

#include <vector>

#include "model.h"
#include "numbers.h"

static std::vector<double> table;

static double *filled()
{
	table[0] = (double)(table.size() - 1);
	return table.data();
}

// λ1, λ2, λ3, the time used and the dimension, then λ1's running estimate.
extern "C" EMSCRIPTEN_KEEPALIVE double *numbers_spectrum(double rr)
{
	Spectrum s = lyapunov(rr, DEFAULT_TIME);
	table.assign(1, 0.0);
	table.insert(table.end(), s.lambda, s.lambda + DIM);
	table.push_back(s.time);
	table.push_back(kaplan_yorke(s.lambda));
	table.insert(table.end(), s.running.begin(), s.running.end());
	return filled();
}

// Each fixed point: x, y, z, its three eigenvalues (re, im) and 1 where it
// is stable, else 0.
extern "C" EMSCRIPTEN_KEEPALIVE double *numbers_fixed(double rr)
{
	table.assign(1, 0.0);
	for (const FixedPoint &f : fixed_points(rr)) {
		table.insert(table.end(), f.point, f.point + DIM);
		for (const Eigenvalue &e : f.eigenvalues) {
			table.push_back(e.re);
			table.push_back(e.im);
		}
		table.push_back(f.stable ? 1.0 : 0.0);
	}
	return filled();
}

// The orbit diagram's column i of count from `from` to `to`: its r, then
// the maxima of z there.
extern "C" EMSCRIPTEN_KEEPALIVE double *numbers_column(double from, double to, int count, int i)
{
	double rr = diagram_r(from, to, count, i);
	table.assign(1, 0.0);
	table.push_back(rr);
	for (const Maximum &m : orbit_diagram_at(rr))
		table.push_back(m.z);
	return filled();
}

// One orbit's generation, the viewer's own, into the model's store: what
// the page's benchmark sets the spectrum and the diagram against, in the
// same module.
extern "C" EMSCRIPTEN_KEEPALIVE void numbers_orbit()
{
	get_orbit();
}
