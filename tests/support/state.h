// Puts the program's globals where start-up would, for r and a view.
#ifndef LORENZ_TEST_STATE_H
#define LORENZ_TEST_STATE_H

#include "app.h"
#include "view.h"

inline void set_view(double rv, int th, int ph)
{
	r = rv;
	scale = 250.0 / rv;
	ixc = IXC0;
	iyc = IYC0;
	ith = th;
	iph = ph;
}

#endif
