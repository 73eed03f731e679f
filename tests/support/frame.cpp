#include "frame.h"
#include "state.h"

#include <GL/gl.h>

static uint32_t rgb(const Call &c)
{
	return (uint32_t)gl_level(c.v[0]) << 16 | (uint32_t)gl_level(c.v[1]) << 8 | gl_level(c.v[2]);
}

Canvas render(const std::vector<Call> &calls, int w, int h, int last)
{
	Canvas cv = {w, h, std::vector<uint32_t>((size_t)w * h, 0)};
	uint32_t clear = 0, cur = 0xffffff;
	int orbit = 0;      // the orbit's points whose colour has been set
	bool past = false;  // the segment being drawn ends past the point last
	for (const Call &c : calls) {
		if (c.op == CLEAR_COLOR)
			clear = rgb(c);
		else if (c.op == CLEAR)
			cv.px.assign(cv.px.size(), clear);
		else if (c.op == COLOR) {
			cur = rgb(c);
			bool opaque = c.v[3] == 1.0;
			past = opaque && last >= 0 && orbit > last;
			orbit += opaque;
		} else if (c.op == VERTEX && !past) {
			int x = (int)c.v[0], y = (int)c.v[1];
			if (x >= 0 && x < w && y >= 0 && y < h)
				cv.px[(size_t)y * w + x] = cur;
		}
	}
	return cv;
}

// What display reads and changes besides the store: the frame is drawn as
// start-up and the view angles would leave them, then they are put back.
struct ViewGlobals {
	double r, scale, ct, st, cp, sp;
	int ith, iph, ixc, iyc;
};

static ViewGlobals save_view()
{
	return {r, scale, ct, st, cp, sp, ith, iph, ixc, iyc};
}

static void restore_view(const ViewGlobals &g)
{
	r = g.r;
	scale = g.scale;
	ct = g.ct;
	st = g.st;
	cp = g.cp;
	sp = g.sp;
	ith = g.ith;
	iph = g.iph;
	ixc = g.ixc;
	iyc = g.iyc;
}

Canvas expected(double rv, int th, int ph, int w, int h, int last)
{
	ViewGlobals was = save_view();
	std::vector<Call> recorded;
	recorded.swap(gl_calls);
	set_view(rv, th, ph);
	glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
	display();
	Canvas c = render(gl_calls, w, h, last);
	gl_calls.swap(recorded);
	restore_view(was);
	return c;
}
