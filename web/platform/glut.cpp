// The GLUT calls of lorenz for the page: one window (the page's canvas), its
// callbacks, and a main loop that waits for the page's events as freeglut
// waits for the window system's, so that the program's own code runs as it
// does on the desktop: first the reshape, then a redraw; keys one at a
// time; redisplay requests made before a redraw give one redraw.
#include <GL/freeglut.h>
#include <emscripten/emscripten.h>

#include "platform.h"

static int win_w = 300, win_h = 300;  // freeglut's size when none is asked for
static void (*display_cb)();
static void (*reshape_cb)(int, int);
static void (*keyboard_cb)(unsigned char, int, int);
static void (*special_cb)(int, int, int);
static bool redisplay;

void glutInitWindowPosition(int, int) {}

void glutInitWindowSize(int width, int height)
{
	win_w = width;
	win_h = height;
}

void glutInit(int *, char **) {}

void glutInitDisplayMode(unsigned int) {}

int glutCreateWindow(const char *title)
{
	gl_framebuffer(win_w, win_h);
	page_window(title, win_w, win_h);
	return 1;
}

void glutDisplayFunc(void (*func)()) { display_cb = func; }
void glutReshapeFunc(void (*func)(int, int)) { reshape_cb = func; }
void glutKeyboardFunc(void (*func)(unsigned char, int, int)) { keyboard_cb = func; }
void glutSpecialFunc(void (*func)(int, int, int)) { special_cb = func; }

void glutPostRedisplay()
{
	redisplay = true;
}

static void dispatch(int kind, int code)
{
	if (kind == EV_REDRAW) {
		redisplay = false;
		if (display_cb)
			display_cb();
	} else if (kind == EV_KEY && keyboard_cb) {
		keyboard_cb((unsigned char)code, 0, 0);
	} else if (kind == EV_SPECIAL && special_cb) {
		special_cb(code, 0, 0);
	}
}

// Never returns: the program ends through exit, from a key. Keys waiting
// are handled before a redraw, as freeglut handles the window system's.
void glutMainLoop()
{
	if (reshape_cb)
		reshape_cb(win_w, win_h);
	redisplay = true;
	for (;;) {
		int code = 0;
		int kind = page_next_event(&code, redisplay);
		dispatch(kind, code);
	}
}
