// The program's state as the page reads it: where the program keeps its
// view, r and orbit, and where a point of the orbit lies on the canvas by
// the program's own projection. The page reads them in place, never a copy.
#include <emscripten/emscripten.h>

#include "model.h"
#include "platform.h"
#include "view.h"

// Called by the page once the window is up, when r and the orbit are set.
extern "C" EMSCRIPTEN_KEEPALIVE void page_state()
{
	page_view(&ith, &iph, &r, xx, yy, zz, NPTS, &h);
}

// The page's marker while it plays: the orbit's point k at the view of the
// last frame.
extern "C" EMSCRIPTEN_KEEPALIVE void page_orbit_point(int k, int *col, int *row)
{
	proj(xx[k], yy[k], zz[k], *col, *row);
}
