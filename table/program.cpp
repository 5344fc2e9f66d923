/*
 * Turns the arguments into a CommandLine and acts on its outcome: ready text goes to the Writer,
 * an error to say, and only a checked request on to run_request.
 */
#include "table/program.h"

#include "table/command_line.h"
#include "table/table_run.h"

namespace atmtable {

int run_program(int argc, const char* const* argv, Writer& out, Say say) {
  const CommandLine command = read_command_line(argc, argv);
  switch (command.outcome) {
    case CommandLine::Outcome::done:
      out.put(command.text);
      return finish_output(out, command.what, say);
    case CommandLine::Outcome::error:
      say(command.message);
      return command.exit_status;
    case CommandLine::Outcome::run:
      break;
  }
  return run_request(command.request, out, say);
}

}  // namespace atmtable
