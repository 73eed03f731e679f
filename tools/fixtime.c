/* Preloaded into the viewer by tests: the clock reads FIXTIME_SECONDS, so
 * the generator's seed, and with it the orbit, is known to the test. */
#include <stdlib.h>
#include <time.h>

time_t time(time_t *t)
{
	const char *s = getenv("FIXTIME_SECONDS");
	struct timespec now;
	time_t v;

	if (s) {
		v = (time_t)strtoll(s, NULL, 10);
	} else {
		clock_gettime(CLOCK_REALTIME, &now);
		v = now.tv_sec;
	}
	if (t)
		*t = v;
	return v;
}
