// Runs a command on a private Xvfb, the tests' one way to start one:
// with_xvfb COMMAND [ARGS...] starts Xvfb at depth 24 on a free display,
// runs the command with DISPLAY set, ends the server and gives back the
// command's status.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "xserver.h"

int main(int argc, char **argv)
{
	if (argc < 2) {
		fprintf(stderr, "usage: with_xvfb COMMAND [ARGS...]\n");
		return 2;
	}
	try {
		XServer x;
		setenv("DISPLAY", x.name.c_str(), 1);
		pid_t pid = fork();
		if (pid == 0) {
			execvp(argv[1], argv + 1);
			perror(argv[1]);
			_exit(127);
		}
		int status = 0;
		if (pid < 0 || waitpid(pid, &status, 0) < 0)
			return 1;
		return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
	} catch (const std::exception &e) {
		fprintf(stderr, "with_xvfb: %s\n", e.what());
		return 1;
	}
}
