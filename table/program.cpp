#include "table/program.h"

#include "table/charconv.h"
#include "table/command_line.h"
#include "table/table_run.h"

#include <cstring>

namespace atmtable {

namespace {

std::string describe(const Request& request, const RowProblem& problem) {
  const ValueWord& value = request.values[problem.word];
  std::string what = "VALUE " + quote(value.word);
  if (value.range.rows > 1) what += " reaches " + shortest_text(problem.value) + ", which";
  char sentence[airdata::max_message_size];
  if (problem.status == RowStatus::relations) {
    airdata::message(problem.air_status, sentence, sizeof sentence);
    return what + " is outside what the air-data relations take; allowed: " + sentence;
  }
  if (problem.standard_status == ussa76::Status::invalid_offset) {
    const std::string offset =
        request.has_oat ? "--oat" : "--offset " + shortest_text(request.offset);
    ussa76::message(problem.standard_status, sentence, sizeof sentence);
    return what + " cannot take " + offset + "; allowed: " + sentence;
  }
  return what + " is outside the standard; allowed: " + allowed_values(request, value);
}

// The exit status once `out` has written what it was given: a reader that
// left early is no failure; any other failed write is, with its cause.
int finish(Writer& out, const char* what, Say say) {
  out.flush();
  switch (out.status()) {
    case WriteStatus::ok:
    case WriteStatus::reader_gone:
      return exit_ok;
    case WriteStatus::failed:
      break;
  }
  say(std::string("cannot write ") + what + ": " + std::strerror(out.error_number()));
  return exit_failure;
}

}  // namespace

int run_program(int argc, const char* const* argv, Writer& out, Say say) {
  const CommandLine command = read_command_line(argc, argv);
  switch (command.outcome) {
    case CommandLine::Outcome::done:
      out.put(command.text);
      return finish(out, command.what, say);
    case CommandLine::Outcome::error:
      say(command.message);
      return command.exit_status;
    case CommandLine::Outcome::run:
      break;
  }
  const Request& request = command.request;
  if (request.outside == Outside::error) {
    const RowProblem problem = check_rows(request);
    if (problem.found) {
      say(describe(request, problem));
      return exit_failure;
    }
  }
  const std::uint64_t outside = write_table(request, out);
  const int status = finish(out, "the table", say);
  // Left-out rows leave no trace in the table, so the count is told; blank
  // rows show themselves.
  if (request.outside == Outside::skip && outside > 0 && status == exit_ok && !out.failed())
    say(std::to_string(outside) + (outside == 1 ? " row was" : " rows were") +
        " outside the standard and left out");
  return status;
}

}  // namespace atmtable
