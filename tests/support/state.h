// Puts the program's globals where start-up would, for r and a view.
#ifndef LORENZ_TEST_STATE_H
#define LORENZ_TEST_STATE_H

#include "view.h"

inline void set_view(double rv, int th, int ph)
{
	r = rv;
	start_view();
	ith = th;
	iph = ph;
}

#endif
