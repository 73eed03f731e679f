// A picture as 0xRRGGBB pixels, rendered in memory or captured from a window.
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
// and every colour component within one level; else what differs.
std::string compare(const Canvas &want, const Canvas &got);

#endif
