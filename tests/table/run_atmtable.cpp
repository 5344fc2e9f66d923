#include "run_atmtable.h"

#include <fcntl.h>

#include <chrono>

#include "table/program.h"

namespace table_test {

namespace {

// Long enough for the largest table the tests print under the sanitizers;
// a run still going after it is stuck and is killed, not waited for.
constexpr auto time_limit = std::chrono::seconds(120);

int count_lines(const std::string& text) {
  int lines = 0;
  for (const char c : text) lines += c == '\n';
  return lines;
}

// Where the run in progress writes and says.
std::string* written = nullptr;
std::string* said = nullptr;

long append(void*, const char* data, std::size_t size) noexcept {
  written->append(data, size);
  return static_cast<long>(size);
}

void say(const std::string& line) { *said += "atmtable: " + line + "\n"; }

}  // namespace

Outcome run_atmtable(const std::vector<std::string>& args) {
  Outcome o;
  std::vector<const char*> argv{"atmtable"};
  for (const std::string& a : args) argv.push_back(a.c_str());
  argv.push_back(nullptr);
  // static: the writer's buffer is large for a stack frame. Every run ends
  // with its buffer flushed, and its sink never fails.
  static atmtable::Writer out(atmtable::Sink{append, nullptr});
  written = &o.out;
  said = &o.err;
  const int code =
      atmtable::run_program(static_cast<int>(argv.size() - 1), argv.data(), out, say);
  out.flush();
  o.finished = true;
  o.status = code << 8;  // as waitpid reports an exit with that code
  return o;
}

Outcome run_shell(const std::string& command) {
  Invocation run;
  run.program = "/bin/sh";
  run.args = {"-c", command};
  return run_invocation(run);
}

Outcome run_invocation(const Invocation& run) {
  child_process::Launch launch;
  launch.program = run.program;
  launch.args = run.args;
  launch.in = child_process::Stream::file("/dev/null", O_RDONLY);
  if (!run.stdout_file.empty()) launch.out = child_process::Stream::file(run.stdout_file, O_WRONLY);
  // SIGPIPE as a shell leaves it (default), or ignored as some callers do.
  launch.sigpipe_default = !run.ignore_sigpipe;
  child_process::Child child = child_process::start(launch);
  if (run.close_at_start) child_process::close_fd(child.out);
  return child_process::collect(
      child, time_limit, [&](const Outcome& so_far, child_process::Child& c) {
        // A reader that has what it wanted leaves, as `head` does.
        if (run.close_after_lines > 0 && count_lines(so_far.out) >= run.close_after_lines)
          child_process::close_fd(c.out);
      });
}

}  // namespace table_test
