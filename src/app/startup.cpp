// One-time GL settings, the generator's seed, the first orbit, the key help.
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <GL/gl.h>

#include "app.h"
#include "model.h"
#include "view.h"

void Init()
{
	glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
	glOrtho(0.0, CW, CH, 0.0, -1.0, 1.0);
	srand((unsigned)time(nullptr));
	get_orbit();
	puts(HELP_ROTATE);
	puts(HELP_REDRAW);
}
