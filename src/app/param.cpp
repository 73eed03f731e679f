// Entry and checking of r, from the command line or the console.
#include <cstdio>
#include <cstdlib>

#include "app.h"

double r;
double scale;

static_assert(TOKLEN == 15, "the width in the scanf format below");

// Bounded to TOKLEN characters; the rest of a longer token stays unread.
int inputs(const char *prompt, char *buf)
{
	printf("%s", prompt);
	fflush(stdout);
	buf[0] = '\0';  // end of input leaves an empty text, which reads as 0
	return scanf("%15s", buf);
}

// The argument is converted where it stands; only the prompt needs a buffer.
double read_r(int argc, char **argv)
{
	char buf[TOKLEN + 1];

	if (argc > 1)
		return atof(argv[1]);
	inputs(PROMPT, buf);
	return atof(buf);
}

// Written so that a value that is not a number fails too.
bool r_ok(double v)
{
	return v >= RLO && v <= RHI;
}
