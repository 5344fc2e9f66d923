// atmtable's arguments: declared once with CLI11 (which also writes --help
// from the declarations), then read into a checked Request. A bad argument
// gives one line for standard error that names it and says what is allowed.
#ifndef TABLE_COMMAND_LINE_H
#define TABLE_COMMAND_LINE_H

#include "table/request.h"

#include <string>
#include <string_view>

namespace atmtable {

// Exit statuses, as the manual gives them.
constexpr int exit_ok = 0;
constexpr int exit_failure = 1;  // a VALUE outside the standard, a failed write
constexpr int exit_usage = 2;

struct CommandLine {
  enum class Outcome : unsigned char {
    run,    // `request` is ready
    done,   // --help or --version: write `text`, which is `what`
    error,  // `message` (one line, no newline) and `exit_status`
  };
  Outcome outcome = Outcome::error;
  Request request;
  std::string message;
  std::string text;  // the help text or the version line, with its newline
  const char* what = "";
  int exit_status = exit_usage;
};

CommandLine read_command_line(int argc, const char* const* argv);

// Text for a message on one line: control characters and backslashes shown
// as \xNN. `quote` also puts it in single quotes, as messages show words.
std::string printable(std::string_view text);
std::string quote(std::string_view word);

}  // namespace atmtable

#endif  // TABLE_COMMAND_LINE_H
