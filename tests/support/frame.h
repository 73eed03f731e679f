// Frames rendered in memory from recorded GL calls: what a window or the
// page should show.
#ifndef LORENZ_TEST_FRAME_H
#define LORENZ_TEST_FRAME_H

#include <vector>

#include "canvas.h"
#include "fakegl.h"

// The pixels after the recorded calls, with colour components converted to
// eight bits the way GL does; with last, the orbit only up to its point
// last, as the page plays it: its colours are the opaque ones, one a point
// before the segment that ends there.
Canvas render(const std::vector<Call> &calls, int w, int h, int last = -1);

// The frame the viewer should show of the orbit in the store, rendered in
// memory with its own projection and plotter: r, the view angles, a
// window of w x h. The program's globals and the recording are left as
// they were.
Canvas expected(double r, int th, int ph, int w = 800, int h = 600, int last = -1);

#endif
