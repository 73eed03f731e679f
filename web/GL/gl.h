// The part of OpenGL 1.x that lorenz uses, for the page, where the calls
// draw into the page's own image (web/gl.cpp) instead of a GL driver.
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

#ifdef __cplusplus
extern "C" {
#endif

void glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha);
void glClear(GLbitfield mask);
void glViewport(GLint x, GLint y, GLsizei width, GLsizei height);
void glLoadIdentity(void);
void glOrtho(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble zNear, GLdouble zFar);
void glColor4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha);
void glPointSize(GLfloat size);
void glBegin(GLenum mode);
void glEnd(void);
void glVertex2i(GLint x, GLint y);
void glFlush(void);

#ifdef __cplusplus
}
#endif

#endif
