// The part of freeglut that lorenz uses, for the page
// (web/platform/glut.cpp): the calls of the one list, gl_seam.h.
#ifndef LORENZ_WEB_FREEGLUT_H
#define LORENZ_WEB_FREEGLUT_H

#include <GL/gl.h>

#define FGAPIENTRY
#define GLUT_RGB 0
#define GLUT_SINGLE 0
#define GLUT_KEY_LEFT 100
#define GLUT_KEY_UP 101
#define GLUT_KEY_RIGHT 102
#define GLUT_KEY_DOWN 103

#define LORENZ_DECLARE(result, name, op, params, args) result name params;
extern "C" {
LORENZ_GLUT_CALLS(LORENZ_DECLARE)
}
#undef LORENZ_DECLARE

#endif
