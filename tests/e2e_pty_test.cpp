// atmcalc run on a pseudo-terminal, as a user sees it: the screen set-up
// comes first, the whole prompt stands on the screen before anything is
// typed, then the typed line (echoed by the terminal) and the report.
#include "e2e_expected.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>

namespace {

// Video mode 3 (attributes reset), background 2 (green), text colour 14
// (bright yellow), then the whole screen cleared and the cursor home.
constexpr const char* kScreenSetUp = "\033[0m\033[42m\033[93m\033[2J\033[H";

// Any wait longer than this means the program is stuck or silent; the test
// then fails instead of hanging.
constexpr auto kTimeLimit = std::chrono::seconds(30);

// The terminal's output processing turns every line end into "\r\n".
std::string on_terminal(const std::string& text) {
  std::string s;
  for (char c : text) {
    if (c == '\n') s += '\r';
    s += c;
  }
  return s;
}

// Reads from the pty master into `seen` until it ends with `wanted` (or,
// with an empty `wanted`, until the program's side is closed). Returns
// false on the time limit.
bool read_until(int master, std::string& seen, const std::string& wanted) {
  const auto deadline = std::chrono::steady_clock::now() + kTimeLimit;
  for (;;) {
    if (!wanted.empty() && seen.size() >= wanted.size() &&
        seen.compare(seen.size() - wanted.size(), wanted.size(), wanted) == 0)
      return true;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd fd = {master, POLLIN, 0};
    const int ready = poll(&fd, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    char buf[4096];
    const ssize_t n = read(master, buf, sizeof buf);
    if (n > 0) {
      seen.append(buf, static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      // EIO: every descriptor of the program's side is closed.
      return wanted.empty();
    }
  }
}

struct Session {
  const char* typed;
  const char* echoed;           // what the terminal shows of it
  const e2e::Figures& figures;  // of the report that must follow
};

TEST(E2ePty, ScreenSetUpPromptBeforeInputThenReportAndExitWithZero) {
  static const Session kSessions[] = {
      {"\n", "\n", e2e::kAt1000ft},
      {"50000\n", "50000\n", e2e::kAt50000ft},
      // Ctrl-D at the start of the line: the end of input, not echoed,
      // gives the default like an empty line.
      {"\x04", "", e2e::kAt1000ft},
  };
  for (const Session& s : kSessions) {
    SCOPED_TRACE(testing::PrintToString(s.typed));
    int master = -1;
    const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
    ASSERT_GE(pid, 0) << "forkpty failed";
    if (pid == 0) {
      char* const argv[] = {const_cast<char*>(ATMCALC_PATH), nullptr};
      execv(ATMCALC_PATH, argv);
      _exit(127);
    }

    // Nothing is typed before the whole prompt is on the screen: a program
    // that reads before it flushes leaves this wait to the time limit.
    const std::string before_input =
        kScreenSetUp + on_terminal(e2e::kBanner) + e2e::kPrompt;
    std::string seen;
    const bool prompted = read_until(master, seen, e2e::kPrompt);
    EXPECT_TRUE(prompted) << "no prompt; seen so far: " << testing::PrintToString(seen);
    EXPECT_EQ(seen, before_input);

    std::string after_input;
    bool ended = false;
    if (prompted) {
      const std::string typed = s.typed;
      EXPECT_EQ(write(master, typed.data(), typed.size()),
                static_cast<ssize_t>(typed.size()));
      ended = read_until(master, after_input, "");
      EXPECT_TRUE(ended) << "no end; seen so far: " << testing::PrintToString(after_input);
      // The terminal echoes the typed line before the program's report.
      EXPECT_EQ(after_input, on_terminal(s.echoed + e2e::report(s.figures)));
    }

    close(master);
    int status = 0;
    if (!ended) kill(pid, SIGKILL);
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (ended) {
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), 0);
    }
  }
}

}  // namespace
