// The part of OpenGL 1.x that lorenz uses, for the page, where the calls
// draw into the page's own image (web/platform/gl.cpp) instead of a GL
// driver; the calls are those of the one list, gl_seam.h.
#ifndef LORENZ_WEB_GL_H
#define LORENZ_WEB_GL_H

typedef unsigned int GLenum;
typedef unsigned int GLbitfield;
typedef int GLint;
typedef int GLsizei;
typedef float GLfloat;
typedef float GLclampf;
typedef double GLdouble;

#define GL_DEPTH_BUFFER_BIT 0x00000100
#define GL_COLOR_BUFFER_BIT 0x00004000
#define GL_POINTS 0x0000
#define APIENTRY  // the calling convention: the only one there is

#include "gl_seam.h"

#define LORENZ_DECLARE(result, name, op, params, args) result name params;
extern "C" {
LORENZ_GL_CALLS(LORENZ_DECLARE)
}
#undef LORENZ_DECLARE

#endif
