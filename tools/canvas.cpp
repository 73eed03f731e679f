/*
 * Compares pictures pixel by pixel and stores them as binary PPM files. Pixels are packed as
 * 0xRRGGBB on both paths, so a non-empty canvas written by write_ppm reads back with the same
 * colours.
 */
#include "canvas.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

static bool close_enough(uint32_t a, uint32_t b, int levels)
{
	// Each component is compared by itself, so a difference in one cannot be offset by another.
	for (int shift = 0; shift < 24; shift += 8)
		if (std::abs((int)(a >> shift & 0xff) - (int)(b >> shift & 0xff)) > levels)
			return false;
	return true;
}

std::string compare(const Canvas &want, const Canvas &got, int levels)
{
	if (want.w != got.w || want.h != got.h)
		return "size " + std::to_string(got.w) + "x" + std::to_string(got.h) +
		       ", expected " + std::to_string(want.w) + "x" + std::to_string(want.h);
	std::string out;
	long bad = 0;
	for (int y = 0; y < want.h; y++)
		for (int x = 0; x < want.w; x++) {
			uint32_t a = want.at(x, y), b = got.at(x, y);
			// Black matches only black, whatever levels allows: 000000 against 010101 differs even
			// at 1.
			if ((a != 0) == (b != 0) && close_enough(a, b, levels))
				continue;
			// Eight lines at most are listed, but the count goes on.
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

Canvas read_ppm(const std::string &path)
{
	Canvas c;
	std::ifstream f(path, std::ios::binary);
	std::string magic;
	int w = 0, h = 0, max = 0;
	if (!(f >> magic >> w >> h >> max) || magic != "P6" || max != 255 || w <= 0 || h <= 0)
		return c;
	f.get();  // the one blank after the header
	std::vector<unsigned char> rgb((size_t)w * h * 3);
	if (!f.read((char *)rgb.data(), (std::streamsize)rgb.size()))
		return c;
	// The size is set only once all pixels are read, so a truncated file gives an empty canvas.
	c.w = w;
	c.h = h;
	c.px.resize((size_t)w * h);
	for (size_t i = 0; i < c.px.size(); i++)
		c.px[i] = (uint32_t)rgb[3 * i] << 16 | (uint32_t)rgb[3 * i + 1] << 8 | rgb[3 * i + 2];
	return c;
}

bool write_ppm(const std::string &path, const Canvas &c)
{
	std::ofstream f(path, std::ios::binary);
	f << "P6\n" << c.w << " " << c.h << "\n255\n";
	for (uint32_t p : c.px) {
		const char rgb[3] = {(char)(p >> 16), (char)(p >> 8), (char)p};
		f.write(rgb, 3);
	}
	return (bool)f;
}
