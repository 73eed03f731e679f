// A window's pixels through xwd, the one capture of the tests, the shell's
// (through the tool picture) included.
#include <cstdio>

#include "canvas.h"
#include "proc.h"
#include "xserver.h"

static uint32_t be32(const unsigned char *p)
{
	return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3];
}

static int shift_of(uint32_t mask)
{
	int s = 0;
	while (mask && !(mask & 1)) {
		mask >>= 1;
		s++;
	}
	return s;
}

// xwd's dump: a header of big-endian words, the window name, a colour
// map, then ZPixmap rows of 32-bit pixels in the byte order it names.
static Canvas parse_xwd(const std::string &d)
{
	Canvas c;
	const unsigned char *p = (const unsigned char *)d.data();
	if (d.size() < 100)
		return c;
	uint32_t hsize = be32(p), w = be32(p + 16), h = be32(p + 20), order = be32(p + 28);
	uint32_t bpp = be32(p + 44), bpl = be32(p + 48);
	uint32_t rmask = be32(p + 56), gmask = be32(p + 60), bmask = be32(p + 64);
	uint32_t ncolors = be32(p + 76);
	size_t off = hsize + 12 * (size_t)ncolors;
	if (bpp != 32 || d.size() < off + (size_t)bpl * h)
		return c;
	c.w = (int)w;
	c.h = (int)h;
	c.px.resize((size_t)w * h);
	for (uint32_t y = 0; y < h; y++)
		for (uint32_t x = 0; x < w; x++) {
			const unsigned char *q = p + off + (size_t)y * bpl + 4 * x;
			uint32_t v = order ? be32(q) : (uint32_t)q[3] << 24 | (uint32_t)q[2] << 16 | (uint32_t)q[1] << 8 | q[0];
			uint32_t red = (v & rmask) >> shift_of(rmask), green = (v & gmask) >> shift_of(gmask),
				 blue = (v & bmask) >> shift_of(bmask);
			c.px[(size_t)y * w + x] = red << 16 | green << 8 | blue;
		}
	return c;
}

Canvas capture_window(const std::string &display, XWindow id)
{
	char hex[32];
	snprintf(hex, sizeof hex, "0x%lx", id);
	Child c;
	run_to_end(c, "/usr/bin/xwd", Launch{{"-silent", "-id", hex, "-display", display}, {}, {}, {}});
	return parse_xwd(c.text);
}
