// View state and the parallel projection of model points onto the canvas.
#include "view.h"

int ith, iph, ixc, iyc;
double ct, st, cp, sp;
