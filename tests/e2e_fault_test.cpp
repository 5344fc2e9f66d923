// atmcalc run as a child process under broken streams: standard output on a
// full device, closed, or a pipe whose reader has gone; standard input a
// directory, closed, or a non-blocking pipe that is fed late. A failure
// must never pass for success: one "atmcalc: what: why" line on standard
// error and exit status 1, while end of input and a slow line still give
// their reports.
#include "child_process.h"
#include "e2e_expected.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <thread>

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

using child_process::Outcome;
using child_process::Stream;

// How long a late line waits after the prompt showed: long enough that the
// program is reading (and finds nothing) when the line arrives.
constexpr auto kTypingDelay = std::chrono::milliseconds(300);

Stream input_stream(Input input) {
  switch (input) {
    case Input::Typed: return Stream::to_pipe();
    case Input::TypedLate: {
      Stream s = Stream::to_pipe();
      s.nonblocking = true;
      return s;
    }
    case Input::EmptyFile: return Stream::file("/dev/null", O_RDONLY);
    case Input::Directory: return Stream::file("/", O_RDONLY | O_DIRECTORY);
    case Input::Closed: return Stream::closed();
  }
  return Stream::closed();
}

Stream output_stream(Output output) {
  switch (output) {
    case Output::Collected: return Stream::to_pipe();
    case Output::FullDevice: return Stream::file("/dev/full", O_WRONLY);
    case Output::Closed: return Stream::closed();
    case Output::ReaderGone: return {Stream::Kind::pipe_no_reader, {}, 0};
  }
  return Stream::closed();
}

Outcome run_atmcalc(Input input, Output output, const std::string& typed,
                    bool sigpipe_default) {
  child_process::Launch launch;
  launch.program = ATMCALC_PATH;
  launch.in = input_stream(input);
  launch.out = output_stream(output);
  launch.sigpipe_default = sigpipe_default;
  child_process::Child child = child_process::start(launch);
  // A late line is typed once the prompt has shown, after the typing delay.
  if (input != Input::TypedLate && child.in >= 0) {
    child_process::write_all(child.in, typed);
    child_process::close_fd(child.in);
  }
  return child_process::collect(
      child, e2e::kTimeLimit, [&](const Outcome& so_far, child_process::Child& c) {
        if (c.in < 0 || so_far.out.find(e2e::kPrompt) == std::string::npos) return;
        std::this_thread::sleep_for(kTypingDelay);
        child_process::write_all(c.in, typed);
        child_process::close_fd(c.in);
      });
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
