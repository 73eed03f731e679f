// The names of the calls in gl_seam.h's list, one a line, for the test that
// holds the program to it.
#include <cstdio>

#include "gl_seam.h"

int main()
{
#define LORENZ_NAME(result, name, op, params, args) puts(#name);
	LORENZ_GL_CALLS(LORENZ_NAME)
	LORENZ_GLUT_CALLS(LORENZ_NAME)
	return 0;
}
