// atmcalc run as a child process under broken streams: standard output on a
// full device, closed, or a pipe whose reader has gone; standard input a
// directory, closed, or a non-blocking pipe that is fed late. A failure
// must never pass for success: one "atmcalc: what: why" line on standard
// error and exit status 1, while end of input and a slow line still give
// their reports.
#include "e2e_child.h"
#include "e2e_expected.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

extern char** environ;

namespace {

enum class Input {
  Typed,           // a pipe: the typed text, then closed
  TypedLate,       // a non-blocking pipe: the typed text once the prompt shows
  EmptyFile,       // /dev/null
  Directory,       // the root directory
  Closed,          // no descriptor 0 at all
};

enum class Output {
  Collected,       // a pipe that the test reads
  FullDevice,      // /dev/full
  Closed,          // no descriptor 1 at all
  ReaderGone,      // a pipe whose only read end was closed before the start
};

using e2e::Outcome;

// How long a late line waits after the prompt showed: long enough that the
// program is reading (and finds nothing) when the line arrives.
constexpr auto kTypingDelay = std::chrono::milliseconds(300);

Outcome run_atmcalc(Input input, Output output, const std::string& typed,
                    bool sigpipe_default) {
  Outcome o;
  // The test itself must survive writing to a program that has quit; a
  // child inherits this unless told to restore the default.
  signal(SIGPIPE, SIG_IGN);

  int in[2] = {-1, -1}, out[2] = {-1, -1}, err[2] = {-1, -1};
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 ||
      pipe2(err, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "pipe2 failed";
    return o;
  }
  // The flag belongs to the pipe's open file, so the child's descriptor 0
  // is non-blocking too.
  if (input == Input::TypedLate) fcntl(in[0], F_SETFL, fcntl(in[0], F_GETFL) | O_NONBLOCK);
  if (output == Output::ReaderGone) {
    close(out[0]);
    out[0] = -1;
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  switch (input) {
    case Input::Typed:
    case Input::TypedLate:
      posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
      break;
    case Input::EmptyFile:
      posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
      break;
    case Input::Directory:
      posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/", O_RDONLY | O_DIRECTORY, 0);
      break;
    case Input::Closed:
      posix_spawn_file_actions_addclose(&actions, STDIN_FILENO);
      break;
  }
  switch (output) {
    case Output::Collected:
    case Output::ReaderGone:
      posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
      break;
    case Output::FullDevice:
      posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
      break;
    case Output::Closed:
      posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
      break;
  }
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);

  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  if (sigpipe_default) {
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
  }

  char* argv[] = {const_cast<char*>(ATMCALC_PATH), nullptr};
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, ATMCALC_PATH, &actions, &attr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  close(in[0]);
  close(out[1]);
  close(err[1]);
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << ATMCALC_PATH;
    close(in[1]);
    if (out[0] >= 0) close(out[0]);
    close(err[0]);
    return o;
  }

  // A late line is typed once the prompt has shown, after the typing delay.
  int late_fd = -1;
  if (input == Input::TypedLate) {
    late_fd = in[1];
  } else {
    e2e::write_all(in[1], typed);
    close(in[1]);
  }
  e2e::collect(pid, o, output == Output::Collected ? out[0] : -1, err[0],
               [&](const Outcome& so_far) {
                 if (late_fd < 0 || so_far.out.find(e2e::kPrompt) == std::string::npos) return;
                 std::this_thread::sleep_for(kTypingDelay);
                 e2e::write_all(late_fd, typed);
                 close(late_fd);
                 late_fd = -1;
               });
  if (late_fd >= 0) close(late_fd);
  return o;
}

const std::string kShown = std::string(e2e::kBanner) + e2e::kPrompt;

struct Fault {
  const char* name;
  Input input;
  Output output;
  bool sigpipe_default;
  std::string out;  // all of standard output, when the test can read it
  const char* err;
  int exit_status;  // -1: killed by SIGPIPE instead
};

TEST(E2eFault, NoFailureIsReportedAsSuccess) {
  const Fault kFaults[] = {
      {"output to a full device", Input::Typed, Output::FullDevice, false, "",
       "atmcalc: write error: No space left on device\n", 1},
      {"standard output closed", Input::Typed, Output::Closed, false, "",
       "atmcalc: write error: Bad file descriptor\n", 1},
      {"a pipe whose reader left, SIGPIPE ignored", Input::Typed, Output::ReaderGone, false, "",
       "atmcalc: write error: Broken pipe\n", 1},
      {"a pipe whose reader left, SIGPIPE at its default", Input::Typed, Output::ReaderGone,
       true, "", "", -1},
      {"standard input a directory", Input::Directory, Output::Collected, false, kShown,
       "atmcalc: read error: Is a directory\n", 1},
      {"standard input closed", Input::Closed, Output::Collected, false, kShown,
       "atmcalc: read error: Bad file descriptor\n", 1},
      {"an empty file is the end of input: the default", Input::EmptyFile, Output::Collected,
       false, kShown + e2e::report(e2e::kAt1000ft), "", 0},
      {"a non-blocking pipe fed after the prompt: the typed altitude", Input::TypedLate,
       Output::Collected, false, kShown + e2e::report(e2e::kAt50000ft), "", 0},
  };
  for (const Fault& f : kFaults) {
    SCOPED_TRACE(f.name);
    const Outcome o = run_atmcalc(f.input, f.output, "50000\n", f.sigpipe_default);
    ASSERT_TRUE(o.finished) << "no end within the time limit; output so far:\n" << o.out;
    EXPECT_EQ(o.out, f.out);
    EXPECT_EQ(o.err, f.err);
    if (f.exit_status < 0) {
      ASSERT_TRUE(WIFSIGNALED(o.status));
      EXPECT_EQ(WTERMSIG(o.status), SIGPIPE);
    } else {
      ASSERT_TRUE(WIFEXITED(o.status));
      EXPECT_EQ(WEXITSTATUS(o.status), f.exit_status);
    }
  }
}

}  // namespace
