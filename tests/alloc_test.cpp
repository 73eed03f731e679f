// A generation, a frame, the keys and a reshape allocate nothing.
#include <cstdlib>
#include <vector>

#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include "app.h"
#include "model.h"
#include "support/fakegl.h"
#include "support/state.h"
#include "view.h"

static long allocations;
static bool counting;

#if defined(__SANITIZE_ADDRESS__)
// The runtime's hook for every allocation; g++ ships no header for it.
extern "C" int __sanitizer_install_malloc_and_free_hooks(
	void (*on_malloc)(const volatile void *, size_t), void (*on_free)(const volatile void *));

static void on_malloc(const volatile void *, size_t)
{
	allocations += counting;
}
static void on_free(const volatile void *) {}
static const int hooked = __sanitizer_install_malloc_and_free_hooks(on_malloc, on_free);
#else
// Every allocation, operator new's included, comes through these.
extern "C" void *__libc_malloc(size_t);
extern "C" void *__libc_calloc(size_t, size_t);
extern "C" void *__libc_realloc(void *, size_t);
extern "C" void *__libc_memalign(size_t, size_t);

extern "C" void *malloc(size_t n)
{
	allocations += counting;
	return __libc_malloc(n);
}
extern "C" void *calloc(size_t n, size_t m)
{
	allocations += counting;
	return __libc_calloc(n, m);
}
extern "C" void *realloc(void *p, size_t n)
{
	allocations += counting;
	return __libc_realloc(p, n);
}
extern "C" void *aligned_alloc(size_t a, size_t n)
{
	allocations += counting;
	return __libc_memalign(a, n);
}
static const int hooked = 1;
#endif

namespace {

template <class F>
long count(F f)
{
	allocations = 0;
	counting = true;
	f();
	counting = false;
	return allocations;
}

class NoAllocation : public testing::Test {
protected:
	void SetUp() override
	{
		ASSERT_TRUE(hooked >= 0);
		set_view(28.0, ITH0, IPH0);
		srand(1);
		gl_calls.clear();
		gl_calls.reserve(1 << 21);  // the recording itself must not allocate
	}
};

// Where the memory escapes, no compiler may leave the allocation out.
static void *volatile escaped;

TEST_F(NoAllocation, TheCounterSeesAnAllocation)
{
	EXPECT_GT(count([] { std::vector<int> v(100); escaped = v.data(); }), 0);
	EXPECT_GT(count([] { void *p = malloc(24); escaped = p; free(p); }), 0);
}

TEST_F(NoAllocation, GetOrbit)
{
	EXPECT_EQ(count(get_orbit), 0);
}

TEST_F(NoAllocation, Display)
{
	get_orbit();
	EXPECT_EQ(count(display), 0);
	EXPECT_GT(gl_calls.size(), 30000u);
}

TEST_F(NoAllocation, KeysAndReshape)
{
	get_orbit();
	EXPECT_EQ(count([] {
		SpecialInput(GLUT_KEY_LEFT, 0, 0);
		SpecialInput(GLUT_KEY_DOWN, 0, 0);
		keyboard('R', 0, 0);
		keyboard('x', 0, 0);
		resize(400, 300);
	}), 0);
}

}  // namespace
