// Canvas pixels as the tests name them: one pixel, a row, a column.
#ifndef LORENZ_TEST_PIXELS_H
#define LORENZ_TEST_PIXELS_H

#include <vector>

struct Px { int x, y; bool operator==(const Px &o) const { return x == o.x && y == o.y; } };

// The pixels of a row or a column of the canvas, in ascending order.
inline std::vector<Px> row(int x0, int x1, int y)
{
	std::vector<Px> v;
	for (int x = x0; x <= x1; x++)
		v.push_back({x, y});
	return v;
}

inline std::vector<Px> col(int x, int y0, int y1)
{
	std::vector<Px> v;
	for (int y = y0; y <= y1; y++)
		v.push_back({x, y});
	return v;
}

#endif
