/*
 * Runs an Xvfb server as a child process and drives windows on it through Xlib. The constructor
 * learns the display number from a pipe and connects, and the window helpers then work over the
 * connection they are given. With no window manager assumed, they find windows, set the focus and
 * ask for closing themselves.
 */
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

#include "xserver.h"

XServer::XServer()
{
	int fds[2];
	if (pipe(fds) != 0)
		throw std::runtime_error("pipe");
	pid = fork();
	if (pid < 0)
		throw std::runtime_error("fork");
	if (pid == 0) {
		int devnull = open("/dev/null", O_RDWR);
		dup2(devnull, 0);
		dup2(devnull, 1);
		dup2(devnull, 2);
		close(fds[0]);
		std::string fd = std::to_string(fds[1]);
		execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
		       "-nolisten", "tcp", "-noreset", (char *)nullptr);
		_exit(127);
	}
	// With the parent's copy closed, an Xvfb that fails to start ends the read below at once
	// instead of after 20 seconds.
	close(fds[1]);
	std::string num;
	char ch;
	pollfd p = {fds[0], POLLIN, 0};
	while (poll(&p, 1, 20000) > 0 && read(fds[0], &ch, 1) == 1 && ch != '\n')
		num += ch;
	close(fds[0]);
	if (num.empty())
		throw std::runtime_error("Xvfb did not start (is it installed?)");
	name = ":" + num;
	dpy = XOpenDisplay(name.c_str());
	if (!dpy)
		throw std::runtime_error("cannot connect to Xvfb at " + name);
}

XServer::~XServer()
{
	if (dpy)
		XCloseDisplay(dpy);
	if (pid > 0) {
		kill(pid, SIGTERM);
		waitpid(pid, nullptr, 0);
	}
}

XServer &xserver()
{
	// If the constructor throws, the static stays uninitialised and the next call tries again.
	static std::unique_ptr<XServer> server(new XServer());
	return *server;
}

static bool title_is(Display *dpy, Window w, const std::string &title)
{
	char *name = nullptr;
	bool same = XFetchName(dpy, w, &name) && name && title == name;
	if (name)
		XFree(name);
	return same;
}

static WinInfo look(Display *dpy, const std::string &title)
{
	Window root, parent, *kids = nullptr;
	unsigned n = 0;
	WinInfo info;
	if (!XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &kids, &n))
		return info;
	// Only direct children of the root are searched, and the first match ends the loop, even one
	// not yet viewable.
	for (unsigned i = 0; i < n && !info.id; i++) {
		XWindowAttributes a;
		if (title_is(dpy, kids[i], title) && XGetWindowAttributes(dpy, kids[i], &a)) {
			info = {kids[i], a.x, a.y, a.width, a.height, a.map_state == IsViewable};
		}
	}
	if (kids)
		XFree(kids);
	return info;
}

WinInfo find_window(Display *dpy, const std::string &title, int ms)
{
	auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
	for (;;) {
		WinInfo w = look(dpy, title);
		// The look comes before the time check, so even ms = 0 gets one try.
		if ((w.id && w.viewable) || std::chrono::steady_clock::now() > end)
			return w.viewable ? w : WinInfo{};
		std::this_thread::sleep_for(std::chrono::milliseconds(20));
	}
}

void point_into(Display *dpy, XWindow w)
{
	// The window must be viewable, or XSetInputFocus raises a BadMatch error.
	XWarpPointer(dpy, None, w, 0, 0, 0, 0, 1, 1);
	XSetInputFocus(dpy, w, RevertToPointerRoot, CurrentTime);
	XSync(dpy, False);
}

static int ignore_error(Display *, XErrorEvent *)
{
	return 0;
}

void set_window_size(Display *dpy, XWindow w, int width, int height)
{
	auto old = XSetErrorHandler(ignore_error);
	XResizeWindow(dpy, w, (unsigned)width, (unsigned)height);
	// X errors arrive later than the call that caused them. XSync brings a refusal in while
	// ignore_error is still installed; otherwise it would reach the old handler, and Xlib's
	// default one ends the process.
	XSync(dpy, False);
	XSetErrorHandler(old);
}

void send_delete(Display *dpy, XWindow w)
{
	XEvent ev = {};
	ev.xclient.type = ClientMessage;
	ev.xclient.window = w;
	ev.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
	ev.xclient.format = 32;
	ev.xclient.data.l[0] = (long)XInternAtom(dpy, "WM_DELETE_WINDOW", False);
	ev.xclient.data.l[1] = CurrentTime;
	// An empty event mask sends the event to the client that created the window.
	XSendEvent(dpy, w, False, NoEventMask, &ev);
	XFlush(dpy);
}
