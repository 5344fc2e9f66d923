// atmcalc run as a child process with pipes for its standard input, output
// and error: the whole output of each dialogue, byte for byte, and no
// control sequence anywhere since the output is no terminal.
#include "child_process.h"
#include "e2e_expected.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using child_process::Outcome;

// Starts atmcalc with `args` after its name and `extra_env` added to this
// process's environment, writes `input` and closes it, and collects both
// outputs until the program ends.
Outcome run_atmcalc(const std::string& input, const std::vector<const char*>& args,
                    const std::vector<const char*>& extra_env) {
  child_process::Launch launch;
  launch.program = ATMCALC_PATH;
  launch.args.assign(args.begin(), args.end());
  launch.extra_env.assign(extra_env.begin(), extra_env.end());
  return child_process::run(launch, input, e2e::kTimeLimit);
}

struct Dialogue {
  const char* name;
  const char* input;  // everything typed, then the input is closed
  std::vector<const char*> args;
  std::vector<const char*> extra_env;
  const e2e::Figures& figures;  // of the report that must follow
};

// The whole run of an empty line, as written out by hand in the data file:
// the report built from the figures must be that text.
TEST(E2ePipe, ReportTextMatchesTheDefaultRunWrittenOutWhole) {
  std::ifstream file(ATMCALC_DEFAULT_RUN, std::ios::binary);
  ASSERT_TRUE(file) << "cannot read " << ATMCALC_DEFAULT_RUN;
  const std::string written{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  EXPECT_EQ(std::string(e2e::kBanner) + e2e::kPrompt + e2e::report(e2e::kAt1000ft), written);
  EXPECT_EQ(run_atmcalc("\n", {}, {}).out, written);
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
