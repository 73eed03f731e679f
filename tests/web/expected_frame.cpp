// The frame the page should show, rendered in memory through the GL
// stand-ins, as a PPM file: expected_frame R K TH PH OUT.ppm [LAST], K the
// draw that chose the orbit's start, LAST the orbit's last point drawn
// (all of it unless given); or the orbit itself, its x, then y, then z
// as the machine's doubles: expected_frame orbit R K OUT.bin.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "model.h"
#include "support/frame.h"
#include "view.h"

static int write_orbit(const char *path)
{
	FILE *f = fopen(path, "wb");
	bool ok = f && fwrite(xx, sizeof xx[0], NPTS, f) == NPTS && fwrite(yy, sizeof yy[0], NPTS, f) == NPTS &&
		fwrite(zz, sizeof zz[0], NPTS, f) == NPTS;
	if (f && fclose(f) != 0)
		ok = false;
	if (!ok)
		fprintf(stderr, "expected_frame: cannot write %s\n", path);
	return ok ? 0 : 1;
}

int main(int argc, char **argv)
{
	if (argc == 5 && strcmp(argv[1], "orbit") == 0) {
		r = atof(argv[2]);
		run_orbit(atoi(argv[3]));
		return write_orbit(argv[4]);
	}
	if (argc != 6 && argc != 7) {
		fprintf(stderr, "usage: expected_frame r k th ph out.ppm [last] | orbit r k out.bin\n");
		return 2;
	}
	double rv = atof(argv[1]);
	r = rv;
	run_orbit(atoi(argv[2]));
	if (!write_ppm(argv[5], expected(rv, atoi(argv[3]), atoi(argv[4]), CW, CH, argc == 7 ? atoi(argv[6]) : -1))) {
		fprintf(stderr, "expected_frame: cannot write %s\n", argv[5]);
		return 1;
	}
	return 0;
}
