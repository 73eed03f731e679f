// Keeps one canvas unit on one window pixel, y downward, at every size.
#include <GL/gl.h>

#include "app.h"

void resize(int w, int h)
{
	glViewport(0, 0, w, h);
	glLoadIdentity();
	glOrtho(-0.5, (double)w - 0.5, (double)h - 0.5, -0.5, -1.0, 1.0);
}
