// Runs atmtable: in this process through run_program, the entry main and
// the fuzz target call (run_atmtable), or the built program as a child
// process, as a shell would (run_invocation, run_shell): arguments,
// standard output to a pipe (or a file), standard error to a pipe, and
// SIGPIPE at its default unless a case asks for it ignored.
#ifndef TESTS_TABLE_RUN_ATMTABLE_H
#define TESTS_TABLE_RUN_ATMTABLE_H

#include <string>
#include <vector>

#include "child_process.h"

namespace table_test {

struct Invocation {
  // The program to start; atmtable unless a case runs a shell pipeline.
  std::string program = ATMTABLE_PATH;
  std::vector<std::string> args;
  // Standard output goes to this file instead of a pipe (e.g. /dev/full).
  std::string stdout_file;
  // Stop reading and close the pipe after this many lines (0: read all).
  int close_after_lines = 0;
  // Close the pipe at once, before the program has written anything.
  bool close_at_start = false;
  bool ignore_sigpipe = false;
};

using Outcome = child_process::Outcome;

Outcome run_invocation(const Invocation& run);
// The usual case: these arguments, in this process, through run_program;
// the table in `out`, each line said in `err` after "atmtable: " as main
// writes it, the exit status in `status` as waitpid would give it.
Outcome run_atmtable(const std::vector<std::string>& args);
// A command line run by /bin/sh -c, for pipelines.
Outcome run_shell(const std::string& command);

}  // namespace table_test

#endif  // TESTS_TABLE_RUN_ATMTABLE_H
