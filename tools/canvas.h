// A picture as 0xRRGGBB pixels, rendered in memory or captured from a
// window, its comparison and its files: the one comparator that the C++,
// shell and node tests share (the tool picture).
#ifndef LORENZ_TEST_CANVAS_H
#define LORENZ_TEST_CANVAS_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct Canvas {
	int w = 0, h = 0;
	std::vector<uint32_t> px;
	uint32_t at(int x, int y) const { return px[(std::size_t)y * w + x]; }
};

// Empty when both have the same size, the same lit (non-black) positions,
// and every colour component within levels; else what differs.
std::string compare(const Canvas &want, const Canvas &got, int levels = 1);

// A binary PPM (P6, 8 bits) and back; an empty canvas when unreadable.
Canvas read_ppm(const std::string &path);
bool write_ppm(const std::string &path, const Canvas &c);

#endif
