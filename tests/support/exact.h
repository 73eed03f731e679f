// Doubles are compared exactly: seventeen significant digits name one double.
#ifndef LORENZ_TEST_EXACT_H
#define LORENZ_TEST_EXACT_H

#include <cstdio>
#include <string>

inline std::string g17(double v)
{
	char buf[40];
	snprintf(buf, sizeof buf, "%.17g", v);
	return buf;
}

#endif
