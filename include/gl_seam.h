// The GL and GLUT calls that lorenz makes, listed once: the tests' recording
// stand-ins, the benchmark's tape and the page's layer take their names and
// signatures from here, and a test checks the program calls nothing else.
// Each entry is X(result, name, OP, (parameters), (arguments)); OP names the
// call in recordings.
#ifndef LORENZ_GL_SEAM_H
#define LORENZ_GL_SEAM_H

#include <cmath>
#include <cstdint>

// The calls that draw, in the order a frame first makes them.
#define LORENZ_GL_CALLS(X) \
	X(void, glClearColor, CLEAR_COLOR, (GLclampf r, GLclampf g, GLclampf b, GLclampf a), (r, g, b, a)) \
	X(void, glClear, CLEAR, (GLbitfield mask), (mask)) \
	X(void, glViewport, VIEWPORT, (GLint x, GLint y, GLsizei w, GLsizei h), (x, y, w, h)) \
	X(void, glLoadIdentity, LOAD_IDENTITY, (void), ()) \
	X(void, glOrtho, ORTHO, (GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f), (l, r, b, t, n, f)) \
	X(void, glColor4f, COLOR, (GLfloat r, GLfloat g, GLfloat b, GLfloat a), (r, g, b, a)) \
	X(void, glPointSize, POINT_SIZE, (GLfloat size), (size)) \
	X(void, glBegin, BEGIN, (GLenum mode), (mode)) \
	X(void, glEnd, END, (void), ()) \
	X(void, glVertex2i, VERTEX, (GLint x, GLint y), (x, y)) \
	X(void, glFlush, FLUSH, (void), ())

// The toolkit's: the window, its callbacks, the loop and redisplay requests.
#define LORENZ_GLUT_CALLS(X) \
	X(void, glutInitWindowPosition, INIT_WINDOW_POSITION, (int x, int y), (x, y)) \
	X(void, glutInitWindowSize, INIT_WINDOW_SIZE, (int width, int height), (width, height)) \
	X(void, glutInit, INIT, (int *argcp, char **argv), (argcp, argv)) \
	X(void, glutInitDisplayMode, INIT_DISPLAY_MODE, (unsigned int mode), (mode)) \
	X(int, glutCreateWindow, CREATE_WINDOW, (const char *title), (title)) \
	X(void, glutDisplayFunc, DISPLAY_FUNC, (void (*func)(void)), (func)) \
	X(void, glutReshapeFunc, RESHAPE_FUNC, (void (*func)(int width, int height)), (func)) \
	X(void, glutKeyboardFunc, KEYBOARD_FUNC, (void (*func)(unsigned char key, int x, int y)), (func)) \
	X(void, glutSpecialFunc, SPECIAL_FUNC, (void (*func)(int key, int x, int y)), (func)) \
	X(void, glutPostRedisplay, REDISPLAY, (void), ()) \
	X(void, glutMainLoop, MAIN_LOOP, (void), ())

// The one colour rule of the two layers that rasterise: the nearest of the
// 256 levels of an 8-bit buffer, as GL converts a component. It is what
// lround gives for the non-negative product, without the library call that
// the page's engine runs slowly in its first tier (a frame calls this 90000
// times); the fraction is exact, so halves round up as in lround.
inline uint8_t gl_level(double c)
{
	const double LEVELS = 255.0;  // a component's largest byte
	c = c < 0 ? 0 : c > 1 ? 1 : c;
	double x = c * LEVELS, whole = std::trunc(x);
	return (uint8_t)(whole + (x - whole >= 0.5 ? 1 : 0));
}

#endif
