#include "run_atmtable.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include <gtest/gtest.h>

extern char** environ;

namespace table_test {

namespace {

// Long enough for the largest table the tests print under the sanitizers;
// a run still going after it is stuck and is killed, not waited for.
constexpr auto time_limit = std::chrono::seconds(120);

// Reads what is there; false once the pipe is closed or broken.
bool drain(int fd, std::string& into) {
  char buf[65536];
  const ssize_t n = read(fd, buf, sizeof buf);
  if (n > 0) {
    into.append(buf, static_cast<std::size_t>(n));
    return true;
  }
  return n < 0 && (errno == EINTR || errno == EAGAIN);
}

int count_lines(const std::string& text) {
  int lines = 0;
  for (const char c : text) lines += c == '\n';
  return lines;
}

}  // namespace

bool Outcome::exited(int code) const {
  return finished && WIFEXITED(status) && WEXITSTATUS(status) == code;
}

bool Outcome::killed_by(int signal) const {
  return finished && WIFSIGNALED(status) && WTERMSIG(status) == signal;
}

std::string Outcome::first_err_line() const { return err.substr(0, err.find('\n')); }

Outcome run_atmtable(const std::vector<std::string>& args) {
  Invocation run;
  run.args = args;
  return run_invocation(run);
}

Outcome run_shell(const std::string& command) {
  Invocation run;
  run.program = "/bin/sh";
  run.args = {"-c", command};
  return run_invocation(run);
}

Outcome run_invocation(const Invocation& run) {
  Outcome outcome;
  // The test itself must survive writing to, or closing, a pipe.
  signal(SIGPIPE, SIG_IGN);
  int out[2], err[2];
  if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "pipe2 failed";
    return outcome;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (run.stdout_file.empty()) {
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, run.stdout_file.c_str(),
                                     O_WRONLY, 0);
  }
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);

  // SIGPIPE as a shell leaves it (default), or ignored as some callers do.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t signals;
  sigemptyset(&signals);
  if (!run.ignore_sigpipe) sigaddset(&signals, SIGPIPE);
  posix_spawnattr_setsigdefault(&attr, &signals);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);

  std::vector<char*> argv{const_cast<char*>(run.program.c_str())};
  for (const std::string& a : run.args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, run.program.c_str(), &actions, &attr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  close(out[1]);
  close(err[1]);
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << run.program;
    close(out[0]);
    close(err[0]);
    return outcome;
  }

  int out_fd = out[0], err_fd = err[0];
  if (run.close_at_start) {
    close(out_fd);
    out_fd = -1;
  }
  const auto deadline = std::chrono::steady_clock::now() + time_limit;
  while (out_fd >= 0 || err_fd >= 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd fds[2] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
    if (poll(fds, 2, static_cast<int>(left.count())) < 0 && errno != EINTR) break;
    if (out_fd >= 0 && fds[0].revents != 0) {
      const bool open = drain(out_fd, outcome.out);
      // A reader that has what it wanted leaves, as `head` does.
      const bool enough = run.close_after_lines > 0 &&
                          count_lines(outcome.out) >= run.close_after_lines;
      if (!open || enough) {
        close(out_fd);
        out_fd = -1;
      }
    }
    if (err_fd >= 0 && fds[1].revents != 0 && !drain(err_fd, outcome.err)) {
      close(err_fd);
      err_fd = -1;
    }
  }
  outcome.finished = out_fd < 0 && err_fd < 0;
  if (out_fd >= 0) close(out_fd);
  if (err_fd >= 0) close(err_fd);
  if (!outcome.finished) kill(pid, SIGKILL);
  while (waitpid(pid, &outcome.status, 0) < 0 && errno == EINTR) {
  }
  return outcome;
}

}  // namespace table_test
