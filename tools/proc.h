// Runs the built program as a user would: arguments, environment, standard
// input, and its standard output read through a pipe while it runs.
#ifndef LORENZ_TEST_PROC_H
#define LORENZ_TEST_PROC_H

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

struct Launch {
	std::vector<std::string> args;         // after the program name
	std::vector<std::string> env;          // NAME=value, added or replacing
	std::vector<std::string> unset;        // names removed from the environment
	std::optional<std::string> input;      // standard input; none: /dev/null
};

struct Child {
	pid_t pid = -1;
	int out = -1;     // read end of its standard output
	int status = -1;  // exit status once it has ended; 128+n for signal n
	std::string text; // standard output so far
	~Child();
};

void start(Child &c, const std::string &path, const Launch &run);
// Reads until the output holds the text; false on timeout or end of output.
bool wait_for_text(Child &c, const std::string &text, int ms);
// Waits for the end; false (and the child killed) on timeout.
bool wait_exit(Child &c, int ms);
// Starts, waits for the end, and gives back the exit status.
int run_to_end(Child &c, const std::string &path, const Launch &run, int ms = 20000);

#endif
