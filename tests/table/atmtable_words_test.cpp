// The words of a command line read by the table library's own reader
// (read_command_words, which the page's export and the fuzz target call),
// against atmtable itself given the same words: the same exit status, the
// same table and, for a bad word, the same line.
#include "run_atmtable.h"

#include "table/request_reading.h"
#include "table/table_run.h"
#include "table/writer.h"

#include <gtest/gtest.h>

namespace table_test {
namespace {

// Where the run in progress writes and says.
std::string* written = nullptr;
std::string* said = nullptr;

long append(void*, const char* data, std::size_t size) noexcept {
  written->append(data, size);
  return static_cast<long>(size);
}

void say(const std::string& line) { *said += "atmtable: " + line + "\n"; }

// The words read and run as the page's export runs them.
Outcome run_words(const std::vector<std::string>& words) {
  Outcome o;
  o.finished = true;
  const atmtable::RequestReading read = atmtable::read_command_words(words);
  if (!read.ok) {
    o.err = "atmtable: " + read.message + "\n";
    o.status = atmtable::exit_usage << 8;
    return o;
  }
  // static: the writer's buffer is large for a stack frame.
  static atmtable::Writer out(atmtable::Sink{append, nullptr});
  written = &o.out;
  said = &o.err;
  const int code = atmtable::run_request(read.request, out, say);
  out.flush();
  o.status = code << 8;  // as waitpid reports an exit with that code
  return o;
}

struct WordsCase {
  const char* name;
  std::vector<std::string> words;
  int exit_status;
  // CLI11 words a missing value its own way; the status is the same.
  bool same_message = true;
};

const WordsCase cases[] = {
    // A word of '-' and a digit or a point is a VALUE, not an option.
    {"a negative VALUE with a leading point",
     {"-f", "csv", "-q", "Z", "-.5", "-.5:.5:.5", "-.9", "-.0"}, 0},
    {"a negative range", {"-f", "csv", "-q", "Z", "-5000:0:2500"}, 0},
    {"after -- every word is a VALUE", {"-f", "csv", "-q", "Z", "--", "-1e3", "-.25"}, 0},
    {"a lone minus is a VALUE, and no number", {"-f", "csv", "-q", "Z", "-"}, 2},
    {"--name=VALUE", {"--format=csv", "--quantities=Z,T", "0"}, 0},
    {"the last of a repeated option counts", {"-f", "csv", "-q", "Z", "-q", "T", "0"}, 0},
    {"a flag before the options it changes", {"-f", "csv", "--pressure", "-q", "Z,p", "101325"}, 0},
    {"a setting and an airspeed",
     {"-f", "csv", "--qnh", "1030hPa", "--cas", "250kt", "-q", "Z,IA,TAS", "1000ft"}, 0},
    {"a VALUE outside the standard", {"-f", "csv", "-q", "Z", "1e7"}, 1},
    {"an unknown option", {"-f", "csv", "--colour", "0"}, 2},
    {"a minus and a letter is an option", {"-f", "csv", "-e5", "0"}, 2},
    {"an option without its value", {"0", "--format"}, 2, false},
};

TEST(AtmtableWords, ReadAsTheProgramReadsItsCommandLine) {
  for (const WordsCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome program = run_atmtable(c.words);
    ASSERT_TRUE(program.exited(c.exit_status)) << program.status << " " << program.err;
    const Outcome words = run_words(c.words);
    EXPECT_EQ(words.status, program.status) << words.err;
    EXPECT_EQ(words.out, program.out);
    if (c.same_message) {
      EXPECT_EQ(words.err, program.err);
    }
  }
}

}  // namespace
}  // namespace table_test
