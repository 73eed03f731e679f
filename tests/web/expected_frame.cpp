// The frame the page should show, rendered in memory through the GL
// stand-ins, as 800 x 600 RGB bytes on standard output, rows from the top:
// expected_frame R K TH PH, K the draw that chose the orbit's start.
#include <cstdio>
#include <cstdlib>

#include "model.h"
#include "support/frame.h"
#include "view.h"

int main(int argc, char **argv)
{
	if (argc != 5) {
		fprintf(stderr, "usage: expected_frame r k th ph\n");
		return 2;
	}
	double rv = atof(argv[1]);
	r = rv;
	run_orbit(atoi(argv[2]));
	Canvas c = expected(rv, atoi(argv[3]), atoi(argv[4]), CW, CH);
	for (uint32_t p : c.px) {
		unsigned char rgb[3] = {(unsigned char)(p >> 16), (unsigned char)(p >> 8), (unsigned char)p};
		fwrite(rgb, 1, 3, stdout);
	}
	return 0;
}
