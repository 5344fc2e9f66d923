/*
 * Runs a program with posix_spawn and gathers what it writes through pipes. start builds the pipes
 * and the child's descriptors and returns this side's ends in a Child; collect polls the output
 * and error ends, drains them into an Outcome, then closes what is left, kills an unfinished child
 * and reaps it; run joins the two and writes the input in between. close_fd marks a closed
 * descriptor -1, and the rest of the code takes -1 as nothing to do. A successful start must be
 * followed by collect, or the child stays unreaped.
 */
#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <gtest/gtest.h>

extern char** environ;

namespace child_process {

namespace {

// Reads what is there on fd into `into`; closes fd at its end or on an error.
void drain(int& fd, std::string& into) {
  char buf[65536];
  const ssize_t n = read(fd, buf, sizeof buf);
  if (n > 0) {
    into.append(buf, static_cast<std::size_t>(n));
  } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
    // End of file leaves fd at -1, which is how collect learns the stream is over; an interrupted
    // or empty read keeps it open for the next poll.
    close_fd(fd);
  }
}

// The descriptor `target` of the child as `stream` asks, with `pipe_end`
// the child's end of the stream's pipe.
void add_stream(posix_spawn_file_actions_t& actions, int target, const Stream& stream,
                int pipe_end) {
  switch (stream.kind) {
    case Stream::Kind::pipe:
    case Stream::Kind::pipe_no_reader:
      // The duplicate lacks the close-on-exec flag of the pipe's own descriptors, so it survives
      // into the program while they do not.
      posix_spawn_file_actions_adddup2(&actions, pipe_end, target);
      break;
    case Stream::Kind::file:
      posix_spawn_file_actions_addopen(&actions, target, stream.path.c_str(), stream.flags, 0);
      break;
    case Stream::Kind::closed:
      posix_spawn_file_actions_addclose(&actions, target);
      break;
  }
}

bool makes_pipe(const Stream& s) {
  return s.kind == Stream::Kind::pipe || s.kind == Stream::Kind::pipe_no_reader;
}

}  // namespace

bool Outcome::exited(int code) const {
  // status starts at 0, which decodes as a normal exit with code 0, so without finished a child
  // that never started would pass as exited(0).
  return finished && WIFEXITED(status) && WEXITSTATUS(status) == code;
}

bool Outcome::killed_by(int signal) const {
  // The SIGKILL that collect sends at the time limit leaves finished false, so it does not count
  // here.
  return finished && WIFSIGNALED(status) && WTERMSIG(status) == signal;
}

std::string Outcome::first_err_line() const { return err.substr(0, err.find('\n')); }

void close_fd(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

void write_all(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n <= 0 && errno != EINTR) break;
    if (n > 0) done += static_cast<std::size_t>(n);
  }
}

Child start(const Launch& launch) {
  signal(SIGPIPE, SIG_IGN);
  Child child;
  int in[2] = {-1, -1}, out[2] = {-1, -1}, err[2] = {-1, -1};
  if ((makes_pipe(launch.in) && pipe2(in, O_CLOEXEC) != 0) ||
      (makes_pipe(launch.out) && pipe2(out, O_CLOEXEC) != 0) || pipe2(err, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "pipe2 failed";
    for (int* fd : {&in[0], &in[1], &out[0], &out[1], &err[0], &err[1]}) close_fd(*fd);
    return child;
  }
  // The flag belongs to the pipe's open file, so the child's end has it too.
  if (launch.in.nonblocking && in[0] >= 0) fcntl(in[0], F_SETFL, fcntl(in[0], F_GETFL) | O_NONBLOCK);
  if (launch.out.kind == Stream::Kind::pipe_no_reader) close_fd(out[0]);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  add_stream(actions, STDIN_FILENO, launch.in, in[0]);
  add_stream(actions, STDOUT_FILENO, launch.out, out[1]);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);

  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  // An ignored signal stays ignored across exec, so the SIG_IGN set above would reach the child
  // unless reset here.
  if (launch.sigpipe_default) {
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
  }

  std::vector<char*> argv{const_cast<char*>(launch.program.c_str())};
  for (const std::string& a : launch.args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (char** e = environ; *e != nullptr; ++e) envp.push_back(*e);
  for (const std::string& e : launch.extra_env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);

  const int spawned = posix_spawn(&child.pid, launch.program.c_str(), &actions, &attr,
                                  argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  // If this process kept a write end of the output or error pipe, collect would never see end of
  // file on it.
  close_fd(in[0]);
  close_fd(out[1]);
  close_fd(err[1]);
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << launch.program;
    close_fd(in[1]);
    close_fd(out[0]);
    close_fd(err[0]);
    // The negative pid makes collect return at once with an unfinished Outcome.
    child.pid = -1;
    return child;
  }
  child.in = in[1];
  child.out = out[0];
  child.err = err[0];
  return child;
}

Outcome collect(Child& child, std::chrono::milliseconds time_limit, const Round& each_round) {
  Outcome o;
  if (child.pid < 0) return o;
  const auto deadline = std::chrono::steady_clock::now() + time_limit;
  while (child.out >= 0 || child.err >= 0) {
    if (each_round) each_round(o, child);
    // each_round may have closed both; poll skips negative descriptors and would then just sleep
    // until the deadline.
    if (child.out < 0 && child.err < 0) break;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd fds[2] = {{child.out, POLLIN, 0}, {child.err, POLLIN, 0}};
    if (poll(fds, 2, static_cast<int>(left.count())) < 0 && errno != EINTR) break;
    // A hang-up with no data also sets revents; the read then returns 0 and closes the stream.
    if (child.out >= 0 && fds[0].revents != 0) drain(child.out, o.out);
    if (child.err >= 0 && fds[1].revents != 0) drain(child.err, o.err);
  }
  o.finished = child.out < 0 && child.err < 0;
  close_fd(child.in);
  close_fd(child.out);
  close_fd(child.err);
  if (!o.finished) kill(child.pid, SIGKILL);
  while (waitpid(child.pid, &o.status, 0) < 0 && errno == EINTR) {
  }
  return o;
}

Outcome run(const Launch& launch, const std::string& input, std::chrono::milliseconds time_limit) {
  Child child = start(launch);
  if (child.in >= 0) {
    write_all(child.in, input);
    // Closing gives end of file to a child that reads its input to the end.
    close_fd(child.in);
  }
  return collect(child, time_limit);
}

}  // namespace child_process
