// What a frame costs, beside what its GL calls alone cost, in one run.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include <GL/freeglut.h>
#include <benchmark/benchmark.h>

#include "app.h"
#include "glshim.h"
#include "model.h"
#include "numbers.h"
#include "view.h"

static std::map<std::string, double> per_frame;  // seconds per iteration, by benchmark

// Times the loop itself, so that the last figures can be set side by side.
template <class F>
static void timed(benchmark::State &state, const char *name, F body)
{
	auto t0 = std::chrono::steady_clock::now();
	for (auto _ : state)
		body();
	std::chrono::duration<double> d = std::chrono::steady_clock::now() - t0;
	if (state.iterations())
		per_frame[name] = d.count() / (double)state.iterations();
}

static void BM_GetOrbit(benchmark::State &state)
{
	timed(state, "get_orbit", [] {
		get_orbit();
		benchmark::ClobberMemory();
	});
}

// The numbers against one orbit's generation: the spectrum at r = 28 for
// the default time, and the orbit diagram over the whole accepted range.
static const int DIAGRAM_COLUMNS = 600;

static void BM_Spectrum(benchmark::State &state)
{
	timed(state, "spectrum", [] { benchmark::DoNotOptimize(lyapunov(28.0, DEFAULT_TIME).lambda[0]); });
}

static void BM_Diagram(benchmark::State &state)
{
	timed(state, "diagram", [] { benchmark::DoNotOptimize(orbit_diagram(RLO, RHI, DIAGRAM_COLUMNS).size()); });
}

static int px[NPTS], py[NPTS];

// One orbit for every figure: the generation benchmark draws new ones.
static void fixed_orbit()
{
	run_orbit(16384);
}

static void project_all()
{
	set_trig();
	for (int k = 0; k < NPTS; k++)
		proj(xx[k], yy[k], zz[k], px[k], py[k]);
}

static void BM_Projection(benchmark::State &state)
{
	fixed_orbit();
	timed(state, "projection", [] {
		project_all();
		benchmark::ClobberMemory();
	});
}

// The trajectory's 29999 plots, from points projected once beforehand.
static void BM_PlotterSink(benchmark::State &state)
{
	fixed_orbit();
	project_all();
	shim_mode = SHIM_COUNT;
	shim_vertices = 0;
	timed(state, "plotter", [] {
		for (int k = 1; k < NPTS; k++)
			gline(px[k - 1], py[k - 1], px[k], py[k]);
	});
	state.counters["vertices"] = (double)shim_vertices / (double)state.iterations();
	shim_mode = SHIM_GL;
}

// Everything display does but the GL calls: projection, colours, plotting.
static void BM_OwnWork(benchmark::State &state)
{
	fixed_orbit();
	shim_mode = SHIM_COUNT;
	shim_vertices = shim_batches = 0;
	timed(state, "own", [] { display(); });
	state.counters["batches"] = (double)shim_batches / (double)state.iterations();
	state.counters["vertices"] = (double)shim_vertices / (double)state.iterations();
	shim_mode = SHIM_GL;
}

static void BM_Display(benchmark::State &state)
{
	fixed_orbit();
	timed(state, "display", [] {
		display();
		glFinish();
	});
}

static void record_frame()
{
	fixed_orbit();
	shim_tape.clear();
	shim_mode = SHIM_RECORD;
	display();
	shim_mode = SHIM_GL;
}

// The same calls in the same order, taken from a tape: no projection, no
// plotting, nothing of the program's own.
static void BM_Floor(benchmark::State &state)
{
	record_frame();
	timed(state, "floor", [] {
		shim_replay(shim_tape);
		glFinish();
	});
	state.counters["calls"] = (double)shim_tape.size();
}

// What reading the tape costs the floor, with the calls going to the sink.
static void BM_TapeSink(benchmark::State &state)
{
	record_frame();
	shim_mode = SHIM_COUNT;
	timed(state, "tape", [] { shim_replay(shim_tape); });
	shim_mode = SHIM_GL;
}

// The frame and its floor in turn, so that both see the same machine: the
// ratio of the two is taken from here.
static void BM_DisplayThenFloor(benchmark::State &state)
{
	record_frame();
	std::chrono::duration<double> td{0}, tf{0};
	for (auto _ : state) {
		auto t0 = std::chrono::steady_clock::now();
		display();
		glFinish();
		auto t1 = std::chrono::steady_clock::now();
		shim_replay(shim_tape);
		glFinish();
		td += t1 - t0;
		tf += std::chrono::steady_clock::now() - t1;
	}
	double n = (double)state.iterations();
	per_frame["display, paired"] = td.count() / n;
	per_frame["floor, paired"] = tf.count() / n;
	state.counters["display_ms"] = td.count() / n * 1e3;
	state.counters["floor_ms"] = tf.count() / n * 1e3;
	state.counters["display/floor"] = td.count() / tf.count();
}

// For context: the orbit as one line strip from vertex arrays, which the
// program's pixel-exact rules do not allow.
static void BM_LineStrip(benchmark::State &state)
{
	static GLint pts[2 * NPTS];
	static GLfloat rgb[3 * NPTS];
	fixed_orbit();
	project_all();
	for (int k = 0; k < NPTS; k++) {
		pts[2 * k] = px[k];
		pts[2 * k + 1] = py[k];
		rgb[3 * k] = 0.0f;
		rgb[3 * k + 1] = 0.5f;
		rgb[3 * k + 2] = 0.25f + 0.75f * (float)k / NPTS;
	}
	glEnableClientState(GL_VERTEX_ARRAY);
	glEnableClientState(GL_COLOR_ARRAY);
	glVertexPointer(2, GL_INT, 0, pts);
	glColorPointer(3, GL_FLOAT, 0, rgb);
	timed(state, "line strip", [] {
		glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
		glDrawArrays(GL_LINE_STRIP, 0, NPTS);
		glFlush();
		glFinish();
	});
	glDisableClientState(GL_COLOR_ARRAY);
	glDisableClientState(GL_VERTEX_ARRAY);
}

static double ratio(const char *a, const char *b)
{
	return per_frame.count(a) && per_frame.count(b) ? per_frame[a] / per_frame[b] : 0.0;
}

// Runs last: the figures above set side by side.
static void BM_Ratios(benchmark::State &state)
{
	for (auto _ : state)
		benchmark::DoNotOptimize(per_frame.size());
	const char *d = "display, paired";
	state.counters["display/floor"] = ratio(d, "floor, paired");
	state.counters["own/display"] = ratio("own", d);
	state.counters["plotter/display"] = ratio("plotter", d);
	state.counters["projection/display"] = ratio("projection", d);
	state.counters["get_orbit/display"] = ratio("get_orbit", d);
	state.counters["tape/display"] = ratio("tape", d);
	state.counters["linestrip/display"] = ratio("line strip", d);
	state.counters["spectrum/get_orbit"] = ratio("spectrum", "get_orbit");
	state.counters["diagram/get_orbit"] = ratio("diagram", "get_orbit");
}

BENCHMARK(BM_GetOrbit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Spectrum)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Diagram)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Projection)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlotterSink)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OwnWork)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Display)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TapeSink)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DisplayThenFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LineStrip)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Ratios)->Iterations(1);

// A window as the viewer makes it, mapped, with its reshape applied.
static void open_window(int *argc, char **argv)
{
	shim_init();  // before the toolkit's own reshape calls glViewport
	glutInitWindowPosition(100, 100);
	glutInitWindowSize(CW, CH);
	glutInit(argc, argv);
	glutInitDisplayMode(GLUT_RGB | GLUT_SINGLE);
	glutCreateWindow("lorenz benchmark");
	glutDisplayFunc([] {});
	for (int i = 0; i < 20; i++)
		glutMainLoopEvent();
	glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
	resize(CW, CH);
}

int main(int argc, char **argv)
{
	benchmark::Initialize(&argc, argv);
	open_window(&argc, argv);
	printf("GL renderer: %s\n", (const char *)glGetString(GL_RENDERER));
	r = 28.0;
	start_view();
	srand(1);
	get_orbit();
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
