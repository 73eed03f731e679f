// A private virtual X server for tests that need a real window.
#ifndef LORENZ_TEST_XSERVER_H
#define LORENZ_TEST_XSERVER_H

#include <string>

// Xlib's macros clash with other headers, so its types are named here.
typedef struct _XDisplay Display;
typedef unsigned long XWindow;

struct XServer {
	std::string name;           // the DISPLAY value, ":N"
	Display *dpy = nullptr;     // the test's own connection
	int pid = -1;

	XServer();                  // starts Xvfb at depth 24; throws on failure
	~XServer();
	std::string env() const { return "DISPLAY=" + name; }
};

// The one server of this test process, started on first use.
XServer &xserver();

struct WinInfo {
	XWindow id = 0;
	int x = 0, y = 0, width = 0, height = 0;
	bool viewable = false;
};

// Waits for a viewable top-level window with this title; id 0 on timeout.
WinInfo find_window(Display *dpy, const std::string &title, int ms);
// Moves the pointer into the window and gives it the keyboard focus: with
// no window manager, keys go where the pointer is.
void point_into(Display *dpy, XWindow w);
// Resizes the window; a size the server refuses is passed over.
void set_window_size(Display *dpy, XWindow w, int width, int height);
// Asks the window to close, as a window manager does.
void send_delete(Display *dpy, XWindow w);

struct Canvas;
// The window's pixels as xwd dumps them from the X server at display.
Canvas capture_window(const std::string &display, XWindow id);

#endif
