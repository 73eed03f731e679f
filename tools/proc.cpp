/*
 * Runs a program with its output on a pipe and follows it until it ends or a deadline passes.
 * start fills a Child, and the wait functions move output into its text as it arrives. Once the
 * process is reaped or the pipe closed, pid or out goes back to -1, which tells the destructor
 * what is left to clean up.
 */
#include "proc.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

extern char **environ;

using Clock = std::chrono::steady_clock;

static int ms_left(Clock::time_point end)
{
	auto d = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
	return d.count() > 0 ? (int)d.count() : 0;
}

static std::vector<std::string> child_env(const Launch &run)
{
	std::vector<std::string> env;
	for (char **e = environ; *e; e++) {
		std::string s = *e, name = s.substr(0, s.find('='));
		bool drop = false;
		for (auto &u : run.unset)
			drop |= name == u;
		// An inherited variable that the launch sets again is dropped, so the child sees one
		// value: DISPLAY=:3 in run.env removes an inherited DISPLAY=:0.
		for (auto &n : run.env)
			drop |= name == n.substr(0, n.find('='));
		if (!drop)
			env.push_back(s);
	}
	env.insert(env.end(), run.env.begin(), run.env.end());
	return env;
}

static std::vector<char *> cptrs(std::vector<std::string> &v)
{
	// The pointers lead into v's own strings, so v must stay alive and unchanged until execve,
	// which finds the end of the list by the closing null.
	std::vector<char *> p;
	for (auto &s : v)
		p.push_back(s.data());
	p.push_back(nullptr);
	return p;
}

void start(Child &c, const std::string &path, const Launch &run)
{
	int out[2], in[2] = {-1, -1};
	if (pipe(out) != 0 || (run.input && pipe(in) != 0))
		throw std::runtime_error("pipe");
	std::vector<std::string> argv = {path};
	argv.insert(argv.end(), run.args.begin(), run.args.end());
	std::vector<std::string> env = child_env(run);
	auto pargv = cptrs(argv), penv = cptrs(env);

	c.pid = fork();
	if (c.pid < 0)
		throw std::runtime_error("fork");
	if (c.pid == 0) {
		int fd0 = run.input ? in[0] : open("/dev/null", O_RDONLY);
		dup2(fd0, 0);
		dup2(out[1], 1);
		// A process group of its own lets kill(-pid) also reach processes that the child starts,
		// but not the test.
		setpgid(0, 0);
		for (int fd = 3; fd < 1024; fd++)
			close(fd);
		execve(path.c_str(), pargv.data(), penv.data());
		_exit(127);
	}
	// While the parent held this write end, read would never report the end of the output.
	close(out[1]);
	c.out = out[0];
	if (run.input) {
		close(in[0]);
		// Small texts fit in the pipe; closing it gives the end of input.
		// A child that never reads may have gone already: that is no error.
		signal(SIGPIPE, SIG_IGN);
		if (write(in[1], run.input->data(), run.input->size()) < 0 && errno != EPIPE)
			throw std::runtime_error("write");
		close(in[1]);
	}
}

enum { GOT_DATA, TIMED_OUT, ENDED };

// Reads what arrives within ms.
static int read_some(Child &c, int ms)
{
	if (c.out < 0)
		return ENDED;
	pollfd p = {c.out, POLLIN, 0};
	if (poll(&p, 1, ms) <= 0)
		return TIMED_OUT;
	char buf[4096];
	ssize_t n = read(c.out, buf, sizeof buf);
	if (n <= 0) {
		close(c.out);
		c.out = -1;
		return ENDED;
	}
	c.text.append(buf, (size_t)n);
	return GOT_DATA;
}

bool wait_for_text(Child &c, const std::string &text, int ms)
{
	auto end = Clock::now() + std::chrono::milliseconds(ms);
	while (c.text.find(text) == std::string::npos) {
		int left = ms_left(end);
		if (left == 0 || read_some(c, left) == ENDED)
			return c.text.find(text) != std::string::npos;
	}
	return true;
}

bool wait_exit(Child &c, int ms)
{
	auto end = Clock::now() + std::chrono::milliseconds(ms);
	while (c.pid > 0) {
		int st;
		if (waitpid(c.pid, &st, WNOHANG) == c.pid) {
			c.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
			c.pid = -1;
			break;
		}
		if (ms_left(end) == 0) {
			kill(-c.pid, SIGKILL);
			waitpid(c.pid, nullptr, 0);
			c.pid = -1;
			return false;
		}
		// Reading while waiting keeps a child with much output from blocking on a full pipe; once
		// the output has ended, the sleep keeps this loop from spinning.
		if (read_some(c, 20) == ENDED)
			usleep(20000);
	}
	// What it wrote last is still in the pipe.
	while (read_some(c, 200) == GOT_DATA) {
	}
	return true;
}

int run_to_end(Child &c, const std::string &path, const Launch &run, int ms)
{
	start(c, path, run);
	// -1 marks a timeout; the status of a child that ended is never negative.
	return wait_exit(c, ms) ? c.status : -1;
}

Child::~Child()
{
	if (pid > 0) {
		kill(-pid, SIGKILL);
		waitpid(pid, nullptr, 0);
	}
	if (out >= 0)
		close(out);
}
