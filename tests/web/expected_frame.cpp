// The frame the page should show, rendered in memory through the GL
// stand-ins, as a PPM file: expected_frame R K TH PH OUT.ppm, K the draw
// that chose the orbit's start.
#include <cstdio>
#include <cstdlib>

#include "model.h"
#include "support/frame.h"
#include "view.h"

int main(int argc, char **argv)
{
	if (argc != 6) {
		fprintf(stderr, "usage: expected_frame r k th ph out.ppm\n");
		return 2;
	}
	double rv = atof(argv[1]);
	r = rv;
	run_orbit(atoi(argv[2]));
	if (!write_ppm(argv[5], expected(rv, atoi(argv[3]), atoi(argv[4]), CW, CH))) {
		fprintf(stderr, "expected_frame: cannot write %s\n", argv[5]);
		return 1;
	}
	return 0;
}
