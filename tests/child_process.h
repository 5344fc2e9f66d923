// The plumbing of the tests that run a built program as a child process:
// its standard input, output and error set up as a case asks (pipes,
// files, closed), its output and error collected until it ends or a time
// limit passes, its exit status kept.
#ifndef TESTS_CHILD_PROCESS_H
#define TESTS_CHILD_PROCESS_H

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace child_process {

// Where one of the child's standard descriptors leads.
struct Stream {
  enum class Kind {
    pipe,          // a pipe to or from the test
    pipe_no_reader,  // output: a pipe whose only read end is closed before the start
    file,          // `path`, opened with `flags`
    closed,        // no descriptor at all
  };
  Kind kind = Kind::pipe;
  std::string path;
  int flags = 0;
  bool nonblocking = false;  // a pipe whose open file is non-blocking, the child's end too

  static Stream to_pipe() { return {}; }
  static Stream file(std::string path, int flags) { return {Kind::file, std::move(path), flags}; }
  static Stream closed() { return {Kind::closed, {}, 0}; }
};

struct Launch {
  std::string program;
  std::vector<std::string> args;       // after the program's own name
  std::vector<std::string> extra_env;  // NAME=value, added to this process's environment
  Stream in;
  Stream out;                          // standard error is always a pipe
  bool sigpipe_default = true;         // SIGPIPE at its default, as a shell starts a program;
                                       // false: ignored, as the test itself has it
};

// A started child and this side's ends of its pipes (-1 where there is none).
struct Child {
  pid_t pid = -1;
  int in = -1;
  int out = -1;
  int err = -1;
};

struct Outcome {
  std::string out;
  std::string err;
  bool finished = false;  // false: killed after the time limit
  int status = 0;         // as waitpid gives it
  bool exited(int code) const;
  bool killed_by(int signal) const;
  std::string first_err_line() const;
};

// Starts the program. A failure to start is a test failure and a Child with
// pid -1. The test process ignores SIGPIPE from here on, so that writing to
// or closing a pipe of a child that has quit cannot kill it.
Child start(const Launch& launch);

// Writes all of `text` to fd (a child that quit early ends it).
void write_all(int fd, const std::string& text);

// Closes fd if it is open and marks it closed.
void close_fd(int& fd);

// Collects the child's standard output and error until both close or the
// time limit passes, calling each_round(outcome, child) before every wait
// (it may write to or close the child's pipes); then kills a child that has
// not finished, closes what is still open and reaps it.
using Round = std::function<void(const Outcome&, Child&)>;
Outcome collect(Child& child, std::chrono::milliseconds time_limit, const Round& each_round = {});

// The usual run: start, write `input` whole and close it (when standard
// input is a pipe), collect.
Outcome run(const Launch& launch, const std::string& input, std::chrono::milliseconds time_limit);

}  // namespace child_process

#endif  // TESTS_CHILD_PROCESS_H
