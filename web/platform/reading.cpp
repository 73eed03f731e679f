// The page's reading of r: the program's own atof and range, for every r
// that the page checks without starting the program on it (the second
// picture's, a sweep's ends), so that the page refuses what the program
// would refuse and nothing else.
#include <cstdlib>

#include <emscripten/emscripten.h>

#include "app.h"

// r as the program reads it from text; whether it takes it.
extern "C" EMSCRIPTEN_KEEPALIVE int page_read_r(const char *text, double *value)
{
	*value = atof(text);
	return r_ok(*value);
}
