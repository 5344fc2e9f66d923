// atmtable: tables of the 1976 standard atmosphere for scripts,
// spreadsheets and reading at a terminal.
//
// Every argument and every row is checked before the first byte goes out,
// so a run that fails leaves standard output empty. A reader that leaves
// early ends the run quietly: by SIGPIPE, which is left as the caller set
// it (by default it ends the process, as with any Unix filter), or, when
// SIGPIPE is ignored, at the EPIPE that follows, with status 0.
#include "table/completion_lists.h"
#include "table/program.h"

#include <unistd.h>

#include <cstdio>

namespace {

void say(const std::string& line) { std::fprintf(stderr, "atmtable: %s\n", line.c_str()); }

}  // namespace

int main(int argc, char** argv) {
  // static: the buffer is large for a stack frame.
  static atmtable::Writer out(STDOUT_FILENO);
  // The bash completion's word lists, asked for alone.
  if (argc == 2 && atmtable::is_completion_list(argv[1])) {
    atmtable::write_completion_list(argv[1], out);
    out.flush();
    return out.status() == atmtable::WriteStatus::failed ? 1 : 0;
  }
  return atmtable::run_program(argc, argv, out, say);
}
