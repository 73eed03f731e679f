// The floor under the page's first picture: the program's whole work for
// it (the orbit, the reshape, one frame into memory) in a module with no
// runtime around it, which the benchmark's own page shows. What the page
// takes beyond this is the cost of how it starts the program.
#include <cstdint>
#include <cstdlib>

#include <GL/gl.h>

#include "app.h"
#include "model.h"
#include "platform.h"
#include "view.h"

static const unsigned SEED = 1;  // any start: the work is the same for every one

extern "C" __attribute__((used)) void floor_draw(double value)
{
	r = value;
	start_view();
	gl_framebuffer(CW, CH);
	glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
	srand(SEED);
	get_orbit();
	resize(CW, CH);
	display();  // its glFlush hands the frame to the page
}
