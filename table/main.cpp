// atmtable: tables of the 1976 standard atmosphere for scripts,
// spreadsheets and reading at a terminal.
//
// Every argument and every row is checked before the first byte goes out,
// so a run that fails leaves standard output empty. A reader that leaves
// early ends the run quietly: by SIGPIPE, which is left as the caller set
// it (by default it ends the process, as with any Unix filter), or, when
// SIGPIPE is ignored, at the EPIPE that follows, with status 0.
#include "table/command_line.h"
#include "table/table_run.h"
#include "table/writer.h"

#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

using atmtable::Request;

void say(const std::string& line) { std::fprintf(stderr, "atmtable: %s\n", line.c_str()); }

std::string shortest(double x) {
  char buf[32];  // holds any double in shortest form (24 characters at most)
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, x).ptr);
}

std::string describe(const Request& request, const atmtable::RowProblem& problem) {
  const atmtable::ValueWord& value = request.values[problem.word];
  std::string what = "VALUE " + atmtable::quote(value.word);
  if (value.range.rows > 1) what += " reaches " + shortest(problem.value) + ", which";
  if (problem.status == ussa76::Status::invalid_offset)
    return what + " cannot take --offset " + shortest(request.offset) + " (" +
           ussa76::to_string(problem.status) +
           "); allowed: an offset only below 86 km, keeping the temperature above 0 K";
  return what + " is outside the standard (" + ussa76::to_string(problem.status) +
         "); allowed: " + atmtable::allowed_values(request);
}

// The exit status once `out` has written what it was given: a reader that
// left early is no failure; any other failed write is, with its cause.
int finish(atmtable::Writer& out, const char* what) {
  out.flush();
  switch (out.status()) {
    case atmtable::WriteStatus::ok:
    case atmtable::WriteStatus::reader_gone:
      return atmtable::exit_ok;
    case atmtable::WriteStatus::failed:
      break;
  }
  say(std::string("cannot write ") + what + ": " + std::strerror(out.error_number()));
  return atmtable::exit_failure;
}

}  // namespace

int main(int argc, char** argv) {
  // static: the buffer is large for a stack frame.
  static atmtable::Writer out(STDOUT_FILENO);
  const atmtable::CommandLine command = atmtable::read_command_line(argc, argv);
  switch (command.outcome) {
    case atmtable::CommandLine::Outcome::done:
      out.put(command.text);
      return finish(out, command.what);
    case atmtable::CommandLine::Outcome::error:
      say(command.message);
      return command.exit_status;
    case atmtable::CommandLine::Outcome::run:
      break;
  }
  const Request& request = command.request;
  const atmtable::RowProblem problem = atmtable::check_rows(request);
  if (problem.found) {
    say(describe(request, problem));
    return atmtable::exit_failure;
  }
  atmtable::write_table(request, out);
  return finish(out, "the table");
}
