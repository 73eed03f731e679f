// The frame drawn on every redisplay.
#include <GL/gl.h>

#include "view.h"

void display()
{
	glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
	glFlush();
}
