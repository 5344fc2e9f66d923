// atmtable: tables of the 1976 standard atmosphere for scripts,
// spreadsheets and reading at a terminal.
//
// Every argument and every row is checked before the first byte goes out,
// so a run that fails leaves standard output empty. A reader that leaves
// early ends the run quietly: by SIGPIPE, which is left as the caller set
// it (by default it ends the process, as with any Unix filter), or, when
// SIGPIPE is ignored, at the EPIPE that follows, with status 0.
#include "table/program.h"

#include <unistd.h>

#include <cstdio>

namespace {

void say(const std::string& line) { std::fprintf(stderr, "atmtable: %s\n", line.c_str()); }

}  // namespace

int main(int argc, char** argv) {
  // static: the buffer is large for a stack frame.
  static atmtable::Writer out(STDOUT_FILENO);
  return atmtable::run_program(argc, argv, out, say);
}
