// The tests' one capture and one comparator for the shell and node tests,
// the same code as the C++ tests':
//   picture capture WINDOW OUT.ppm   the window (an X id) of $DISPLAY, as xwd dumps it
//   picture compare WANT.ppm GOT.ppm [LEVELS]
//                                    status 0 when the lit positions are the
//                                    same and every colour within LEVELS (0
//                                    unless told); else the differences, status 1
//   picture blank FILE.ppm           status 0 when every pixel is black
#include <cstdio>
#include <cstdlib>
#include <string>

#include "canvas.h"
#include "xserver.h"

static int usage()
{
	fprintf(stderr, "usage: picture capture WINDOW OUT.ppm | compare WANT.ppm GOT.ppm [LEVELS] | blank FILE.ppm\n");
	return 2;
}

static int capture(const char *window, const char *out)
{
	const char *display = getenv("DISPLAY");
	Canvas c = capture_window(display ? display : "", strtoul(window, nullptr, 0));
	if (c.px.empty() || !write_ppm(out, c)) {
		fprintf(stderr, "picture: no capture of window %s\n", window);
		return 1;
	}
	return 0;
}

static int compare_files(const char *want, const char *got, int levels)
{
	Canvas a = read_ppm(want), b = read_ppm(got);
	if (a.px.empty() || b.px.empty()) {
		fprintf(stderr, "picture: cannot read %s\n", a.px.empty() ? want : got);
		return 2;
	}
	std::string diff = compare(a, b, levels);
	fputs(diff.c_str(), stdout);
	return diff.empty() ? 0 : 1;
}

static int blank(const char *file)
{
	Canvas c = read_ppm(file);
	if (c.px.empty())
		return 2;
	for (uint32_t p : c.px)
		if (p)
			return 1;
	return 0;
}

int main(int argc, char **argv)
{
	std::string cmd = argc > 1 ? argv[1] : "";
	if (cmd == "capture" && argc == 4)
		return capture(argv[2], argv[3]);
	if (cmd == "compare" && (argc == 4 || argc == 5))
		return compare_files(argv[2], argv[3], argc == 5 ? atoi(argv[4]) : 0);
	if (cmd == "blank" && argc == 3)
		return blank(argv[2]);
	return usage();
}
