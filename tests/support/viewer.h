// The viewer running in a window of the private X server, with its orbit
// fixed through a preloaded clock, and the test's own copy of its state.
#ifndef LORENZ_TEST_VIEWER_H
#define LORENZ_TEST_VIEWER_H

#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "canvas.h"
#include "frame.h"
#include "proc.h"
#include "view.h"
#include "xserver.h"

extern const std::string HELP;  // the key help, the sign that it is ready

struct Viewer {
	Child proc;
	WinInfo win;
	long seed;  // what its clock reads
};

// Starts a program that shows the viewer's window in the private X server;
// fails the test unless it prints the ready text and the window appears.
void launch_program(Viewer &v, const std::string &path, Launch run, const std::string &ready);
// Starts the viewer with these arguments; fails the test unless its key
// help is printed and its window appears.
void launch(Viewer &v, const std::vector<std::string> &args, long seed);

// Puts the pointer in the window and gives it the keyboard focus.
void point_at(const Viewer &v);
// Presses and releases keys by their X names (Left, R, Escape...) through
// the XTest extension, as a keyboard would; they go to the window that
// point_at chose.
void press(const std::vector<std::string> &keys);
std::vector<std::string> times(int n, const std::string &key);
// Resizes the window as a window manager would; sizes the server refuses
// (zero, say) are passed over.
void resize_window(const Viewer &v, int w, int h);

// The window's pixels, as xwd captures them.
Canvas capture(const Viewer &v);
// How long a window may take to show what it should, or to close: a guard
// against a hang, far beyond what the slowest machine takes.
constexpr int WINDOW_WAIT_MS = 120000;
// Captures until the window shows the picture; empty, or the last difference.
std::string wait_for_picture(const Viewer &v, const Canvas &want, int ms = WINDOW_WAIT_MS);

// The test's copy of the generator and the store: seeded as the viewer
// seeds it, then one orbit per call, as the viewer's start and R do.
void mirror_seed(double r, long seed);
void mirror_orbit();

// A viewer and the test's copy of its view and window size, kept in step
// with the keys and resizes sent to it.
class WindowTest : public testing::Test {
protected:
	Viewer v;
	double rv = 28.0;
	int th = ITH0, ph = IPH0;
	int w = 800, h = 600;

	// Waits for the frame of the test's copy; fails the test with what.
	void shows(const char *what);
	// Presses the key n times; the view is then at th2, ph2.
	void arrows(int n, const std::string &key, int th2, int ph2);

	struct Turn {
		int n;            // presses
		const char *key;  // its X name
		int th, ph;       // the view after them
		const char *what;
	};
	// Each turn, then the frame it gives.
	void turns(std::initializer_list<Turn> list);
};

#endif
