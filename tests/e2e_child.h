// The plumbing of the end-to-end tests that run atmcalc as a child process:
// feeding its input and collecting its standard output and error until it
// ends, within a time limit.
#ifndef TESTS_E2E_CHILD_H
#define TESTS_E2E_CHILD_H

#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>

namespace e2e {

struct Outcome {
  std::string out;
  std::string err;
  bool finished = false;  // false: killed after the time limit
  int status = 0;         // as waitpid gives it
};

// A run that is still going after this long is stuck (waiting for input
// it will never get); it is killed rather than left to hang the suite.
constexpr auto kTimeLimit = std::chrono::seconds(30);

// Reads what is there on fd into `into`; closes fd at its end.
inline void drain(int& fd, std::string& into) {
  char buf[4096];
  const ssize_t n = read(fd, buf, sizeof buf);
  if (n > 0) {
    into.append(buf, static_cast<std::size_t>(n));
  } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
    close(fd);
    fd = -1;
  }
}

inline void write_all(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n <= 0 && errno != EINTR) break;
    if (n > 0) done += static_cast<std::size_t>(n);
  }
}

// Collects the child's standard output and error (either fd may be -1)
// until both close or the time limit passes, calling each_round(outcome)
// before every wait; then kills a child that has not finished and reaps it.
template <class Hook>
void collect(pid_t pid, Outcome& o, int out_fd, int err_fd, Hook&& each_round) {
  const auto deadline = std::chrono::steady_clock::now() + kTimeLimit;
  while (out_fd >= 0 || err_fd >= 0) {
    each_round(o);
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd fds[2] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
    if (poll(fds, 2, static_cast<int>(left.count())) < 0 && errno != EINTR) break;
    if (out_fd >= 0 && fds[0].revents != 0) drain(out_fd, o.out);
    if (err_fd >= 0 && fds[1].revents != 0) drain(err_fd, o.err);
  }
  o.finished = out_fd < 0 && err_fd < 0;
  if (out_fd >= 0) close(out_fd);
  if (err_fd >= 0) close(err_fd);
  if (!o.finished) kill(pid, SIGKILL);
  while (waitpid(pid, &o.status, 0) < 0 && errno == EINTR) {
  }
}

inline void collect(pid_t pid, Outcome& o, int out_fd, int err_fd) {
  collect(pid, o, out_fd, err_fd, [](const Outcome&) {});
}

}  // namespace e2e

#endif  // TESTS_E2E_CHILD_H
