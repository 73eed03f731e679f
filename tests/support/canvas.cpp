/*
 * Compares two pictures pixel by pixel and describes the first eight differences and their total;
 * sizes go first, since one pair of coordinates indexes both.
 */
#include "canvas.h"

#include <cstdio>
#include <cstdlib>

static bool close_enough(uint32_t a, uint32_t b)
{
	for (int shift = 0; shift < 24; shift += 8)
		if (std::abs((int)(a >> shift & 0xff) - (int)(b >> shift & 0xff)) > 1)
			return false;
	return true;
}

std::string compare(const Canvas &want, const Canvas &got)
{
	if (want.w != got.w || want.h != got.h)
		return "size " + std::to_string(got.w) + "x" + std::to_string(got.h) +
		       ", expected " + std::to_string(want.w) + "x" + std::to_string(want.h);
	std::string out;
	long bad = 0;
	for (int y = 0; y < want.h; y++)
		for (int x = 0; x < want.w; x++) {
			uint32_t a = want.at(x, y), b = got.at(x, y);
			// Black must match exactly: 000000 against 010101 is within one level but still counts
			// as a difference.
			if ((a != 0) == (b != 0) && close_enough(a, b))
				continue;
			if (++bad <= 8) {
				char line[96];
				snprintf(line, sizeof line, "(%d,%d): %06x, expected %06x\n", x, y, b, a);
				out += line;
			}
		}
	if (bad)
		out += std::to_string(bad) + " pixels differ\n";
	return out;
}
