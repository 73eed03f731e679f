// Prints, for a table of orbits and views, the orbit's first and last
// entries in %a and digests of the frame drawn through the GL stand-ins.
// Then the numbers: the spectrum and fixed points at r = 28 over a short
// time, and a small orbit diagram about the window near 100.
// Builds for other machines run it too, and every output must be the same.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "model.h"
#include "numbers.h"
#include "support/frame.h"
#include "support/state.h"
#include "view.h"

struct Case { double r; int k, th, ph; };

static const Case CASES[] = {
	{19.99, 16384, 10, 30},  {150.01, 16384, 10, 30}, {28.0, 0, 0, 0},
	{28.0, 32767, 90, 360},  {24.74, 1, 45, -360},    {99.96, 12345, 90, -90},
	{145.0, 20000, 0, 180},  {28.0, 16384, 10, 30},   {60.5, 777, 33, -271},
	{119.5, 31000, 67, 359},
};

static const double NUMBERS_TIME = 100.0;
static const double DIAGRAM_FROM = 99.0, DIAGRAM_TO = 101.0;
static const int DIAGRAM_COUNT = 5;

static const uint64_t FNV_BASIS = 14695981039346656037ull;  // 64-bit FNV-1a
static const uint64_t FNV_PRIME = 1099511628211ull;

// Byte by byte from the value, so the digest is the same at either byte order.
static void mix(uint64_t &d, uint64_t v, int bytes)
{
	for (int i = 0; i < bytes; i++) {
		d ^= (v >> (8 * i)) & 0xff;
		d *= FNV_PRIME;
	}
}

static uint64_t bits(double v)
{
	uint64_t u;
	std::memcpy(&u, &v, sizeof u);
	return u;
}

// Every recorded call with its arguments, to the last bit.
static uint64_t calls_digest()
{
	uint64_t d = FNV_BASIS;
	for (const Call &c : gl_calls) {
		mix(d, (uint64_t)c.op, 1);
		for (double v : c.v)
			mix(d, bits(v), 8);
	}
	return d;
}

static uint64_t pixels_digest()
{
	uint64_t d = FNV_BASIS;
	for (uint32_t p : render(gl_calls, CW, CH).px)
		mix(d, p, 3);
	return d;
}

int main()
{
	for (const Case &c : CASES) {
		set_view(c.r, c.th, c.ph);
		run_orbit(c.k);
		gl_calls.clear();
		display();
		printf("r=%g k=%d th=%d ph=%d first=(%a,%a,%a) last=(%a,%a,%a) n=%zu "
		       "calls=%016llx pixels=%016llx\n",
		       c.r, c.k, c.th, c.ph, xx[0], yy[0], zz[0], xx[NPTS - 1],
		       yy[NPTS - 1], zz[NPTS - 1], gl_calls.size(),
		       (unsigned long long)calls_digest(), (unsigned long long)pixels_digest());
	}
	write_json(stdout, 28.0, lyapunov(28.0, NUMBERS_TIME), fixed_points(28.0));
	write_csv(stdout, orbit_diagram(DIAGRAM_FROM, DIAGRAM_TO, DIAGRAM_COUNT));
	return 0;
}
