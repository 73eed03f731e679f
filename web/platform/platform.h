// What the page's GL and GLUT layers and its reading of the program's state
// share, and the page's side of them (start.js, beside it).
#ifndef LORENZ_WEB_PLATFORM_H
#define LORENZ_WEB_PLATFORM_H

#include <cstdint>

// Sizes the image that GL draws into; the window's drawing area.
void gl_framebuffer(int width, int height);

// The page's side, the module's imports, which start.js gives it.
extern "C" {
// Shows the image (RGBA bytes, rows from the top) on the page's canvas.
void page_show(const uint8_t *rgba, int width, int height);
// Names the page after the window and sizes its canvas.
void page_window(const char *title, int width, int height);
// Where the program keeps its view, r and orbit (n points, a step of time
// apart), for the page to read: state.cpp's answer to page_state.
void page_view(const int *elevation, const int *azimuth, const double *r,
               const double *x, const double *y, const double *z, int n, const double *step);
// The page's next event, its kind returned and a key's code in *code; with
// none waiting, a redraw when one is due, else it waits for one.
int page_next_event(int *code, int redraw_due);
}

// The page's calls: the orbit drawn up to its point last only (all of it
// while last is negative, gl.cpp); where the program keeps its state, once
// its window is up, and where the orbit's point k lies on the canvas
// (state.cpp).
extern "C" {
void page_orbit_last(int last);
void page_state();
void page_orbit_point(int k, int *col, int *row);
}

enum PageEvent { EV_REDRAW = 0, EV_KEY = 1, EV_SPECIAL = 2 };

#endif
