/* Runs a command line as a deployment tool does: as it stands, handed whole
 * to CreateProcess, or with "cmd" through cmd /d /s /c "LINE", as tools that
 * run commands through cmd do; waits for it and ends with its status (125
 * when the line cannot be read or started). The line is a value of the
 * registry, as Apps & features holds it, or a UTF-8 file's first line, so
 * that no shell or launcher quotes it on the way. Built with MinGW-w64, run
 * under Wine:
 *   deploy.exe reg HKLM\KEY|HKCU\KEY VALUE [cmd]
 *   deploy.exe file FILE [cmd] */
#include <windows.h>
#include <stdio.h>
#include <string.h>
#include <wchar.h>

enum { LINE_MAX = 32768 };
/* Wine's CreateProcess fails now and then with an internal error when the
 * machine is busy, before anything runs; such a start is tried again. */
enum { STARTS = 5, START_PAUSE_MS = 500 };

static int fail(const wchar_t *what, const wchar_t *name)
{
	fwprintf(stderr, L"deploy: %ls %ls (error %lu)\n", what, name, GetLastError());
	return 125;
}

static int from_registry(const wchar_t *key, const wchar_t *name, wchar_t *line)
{
	HKEY root;
	if (wcsncmp(key, L"HKLM\\", 5) == 0)
		root = HKEY_LOCAL_MACHINE;
	else if (wcsncmp(key, L"HKCU\\", 5) == 0)
		root = HKEY_CURRENT_USER;
	else
		return fail(L"no HKLM or HKCU key:", key);
	DWORD size = LINE_MAX * sizeof *line;
	if (RegGetValueW(root, key + 5, name, RRF_RT_REG_SZ | RRF_SUBKEY_WOW6464KEY, NULL, line, &size) != ERROR_SUCCESS)
		return fail(L"cannot read", name);
	return 0;
}

static int from_file(const wchar_t *path, wchar_t *line)
{
	static char bytes[LINE_MAX];
	FILE *f = _wfopen(path, L"rb");
	if (!f)
		return fail(L"cannot open", path);
	size_t n = fread(bytes, 1, sizeof bytes - 1, f);
	fclose(f);
	bytes[n] = 0;
	bytes[strcspn(bytes, "\r\n")] = 0;
	if (!MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes, -1, line, LINE_MAX))
		return fail(L"not UTF-8:", path);
	return 0;
}

int wmain(int argc, wchar_t **argv)
{
	static wchar_t value[LINE_MAX], line[LINE_MAX + MAX_PATH + 32];
	int reg = argc >= 2 && wcscmp(argv[1], L"reg") == 0;
	int file = argc >= 2 && wcscmp(argv[1], L"file") == 0;
	int given = reg ? 4 : 3;
	if ((!reg && !file) || argc < given || argc > given + 1 || (argc == given + 1 && wcscmp(argv[given], L"cmd") != 0)) {
		fwprintf(stderr, L"usage: deploy.exe reg HKLM\\KEY|HKCU\\KEY VALUE [cmd]\n       deploy.exe file FILE [cmd]\n");
		return 125;
	}
	int bad = reg ? from_registry(argv[2], argv[3], value) : from_file(argv[2], value);
	if (bad)
		return bad;
	if (argc == given + 1) {
		wchar_t system[MAX_PATH];
		GetSystemDirectoryW(system, MAX_PATH);
		swprintf(line, sizeof line / sizeof *line, L"\"%ls\\cmd.exe\" /d /s /c \"%ls\"", system, value);
	} else {
		wcscpy(line, value);
	}

	STARTUPINFOW si;
	ZeroMemory(&si, sizeof si);
	si.cb = sizeof si;
	PROCESS_INFORMATION pi;
	int started = 0;
	for (int i = 0; i < STARTS && !started; i++) {
		started = CreateProcessW(NULL, line, NULL, NULL, FALSE, 0, NULL, NULL, &si, &pi);
		if (!started && GetLastError() != ERROR_INTERNAL_ERROR)
			break;
		if (!started)
			Sleep(START_PAUSE_MS);
	}
	if (!started)
		return fail(L"cannot start", line);
	WaitForSingleObject(pi.hProcess, INFINITE);
	DWORD status = 125;
	GetExitCodeProcess(pi.hProcess, &status);
	CloseHandle(pi.hProcess);
	CloseHandle(pi.hThread);
	return (int)status;
}
