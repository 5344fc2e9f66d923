// atmtable's arguments: declared once with CLI11 (which also writes --help
// from the declarations and splits the words), then read into a checked
// Request by the table library's read_request. A bad argument gives one
// line for standard error that names it and says what is allowed.
#ifndef TABLE_COMMAND_LINE_H
#define TABLE_COMMAND_LINE_H

#include "table/request_reading.h"
#include "table/words.h"

#include <string>
#include <string_view>

namespace atmtable {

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

}  // namespace atmtable

#endif  // TABLE_COMMAND_LINE_H
