// Windows only: a refused r stays readable when lorenz.exe was started by a
// double-click, where Windows made a console for this process alone and
// closes it the moment the process ends. Every exit passes through here (the
// linker's --wrap=exit); only a failure, with its message on that console,
// waits for Enter. From a terminal or with the output redirected nothing
// changes: same text, same status, no wait.
#include <cstdio>

#include <windows.h>

extern "C" [[noreturn]] void __real_exit(int status);

static const char PRESS_ENTER[] = "\nPress Enter to close this window.";

// Explorer's console: this process is the only one on it, and the message
// went to it.
static bool console_of_its_own()
{
	DWORD pids[2], mode;
	return GetConsoleProcessList(pids, 2) == 1 && GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode);
}

// The console's own keyboard, whatever standard input is.
static void wait_for_enter()
{
	HANDLE in = CreateFileA("CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
		OPEN_EXISTING, 0, nullptr);
	if (in == INVALID_HANDLE_VALUE)
		return;
	FlushConsoleInputBuffer(in);  // keys pressed before the line do not close the window unread
	DWORD n;
	WriteConsoleA(GetStdHandle(STD_OUTPUT_HANDLE), PRESS_ENTER, sizeof PRESS_ENTER - 1, &n, nullptr);
	char c = 0;
	while (c != '\n' && ReadConsoleA(in, &c, 1, &n, nullptr) && n == 1) {
	}
	CloseHandle(in);
}

extern "C" [[noreturn]] void __wrap_exit(int status)
{
	if (status != 0) {
		fflush(stdout);
		if (console_of_its_own())
			wait_for_enter();
	}
	__real_exit(status);
}
