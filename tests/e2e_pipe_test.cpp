// atmcalc run as a child process with pipes for its standard input, output
// and error: the whole output of each dialogue, byte for byte, and no
// control sequence anywhere since the output is no terminal.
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
#include <vector>

extern char** environ;

namespace {

using e2e::Outcome;

// Starts atmcalc with `args` after its name and `extra_env` added to this
// process's environment, writes `input` and closes it, and collects both
// outputs until the program ends.
Outcome run_atmcalc(const std::string& input, const std::vector<const char*>& args,
                    const std::vector<const char*>& extra_env) {
  Outcome outcome;
  int in[2], out[2], err[2];
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 ||
      pipe2(err, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "pipe2 failed";
    return outcome;
  }

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);

  std::vector<char*> argv{const_cast<char*>(ATMCALC_PATH)};
  for (const char* a : args) argv.push_back(const_cast<char*>(a));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (char** e = environ; *e != nullptr; ++e) envp.push_back(*e);
  for (const char* e : extra_env) envp.push_back(const_cast<char*>(e));
  envp.push_back(nullptr);

  pid_t pid = -1;
  const int spawned =
      posix_spawn(&pid, ATMCALC_PATH, &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  close(out[1]);
  close(err[1]);
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << ATMCALC_PATH;
    close(in[1]);
    close(out[0]);
    close(err[0]);
    return outcome;
  }

  // The input is far below a pipe's capacity, so it is written whole before
  // anything is read. A program that quits early must not kill the test.
  signal(SIGPIPE, SIG_IGN);
  e2e::write_all(in[1], input);
  close(in[1]);
  e2e::collect(pid, outcome, out[0], err[0]);
  return outcome;
}

struct Dialogue {
  const char* name;
  const char* input;  // everything typed, then the input is closed
  std::vector<const char*> args;
  std::vector<const char*> extra_env;
  const e2e::Figures& figures;  // of the report that must follow
};

TEST(E2ePipe, ReportTextMatchesTheDefaultReportWrittenOutWhole) {
  EXPECT_EQ(e2e::report(e2e::kAt1000ft), e2e::kReportAt1000ft);
}

TEST(E2ePipe, EachDialogueShowsBannerPromptAndReportAndExitsWithZero) {
  static const Dialogue kDialogues[] = {
      {"empty line keeps the default", "\n", {}, {}, e2e::kAt1000ft},
      {"typed altitude", "50000\n", {}, {}, e2e::kAt50000ft},
      {"text that is no number", "abc\n", {}, {}, e2e::kAt1000ft},
      {"end of input without any line", "", {}, {}, e2e::kAt1000ft},
      {"trailing text after the number", "50000 feet\n", {}, {}, e2e::kAt50000ft},
      {"last line without its line end", "50000", {}, {}, e2e::kAt50000ft},
      {"an altitude far above the model", "9.3e307\n", {}, {}, e2e::kAt9_3e307ft},
      {"an altitude below the centre of the earth", "-1e8\n", {}, {}, e2e::kAtMinus1e8ft},
      {"arguments are not looked at", "\n", {"50000", "--help", "-v"}, {}, e2e::kAt1000ft},
      {"environment is not looked at",
       "50000\n",
       {},
       {"LC_ALL=de_DE.UTF-8", "LANG=de_DE.UTF-8", "TERM=xterm-256color", "COLUMNS=40"},
       e2e::kAt50000ft},
  };
  for (const Dialogue& d : kDialogues) {
    SCOPED_TRACE(d.name);
    const Outcome o = run_atmcalc(d.input, d.args, d.extra_env);
    ASSERT_TRUE(o.finished) << "no end within the time limit; output so far:\n" << o.out;
    EXPECT_EQ(o.out, std::string(e2e::kBanner) + e2e::kPrompt + e2e::report(d.figures));
    EXPECT_EQ(o.out.find('\033'), std::string::npos) << "control sequence in a pipe";
    EXPECT_EQ(o.err, "");
    ASSERT_TRUE(WIFEXITED(o.status));
    EXPECT_EQ(WEXITSTATUS(o.status), 0);
  }
}

}  // namespace
