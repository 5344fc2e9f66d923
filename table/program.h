// The whole of atmtable but its process: the arguments in, the table (or
// the help text) out through a Writer, each complaint as one line to `say`,
// and the exit status back. main gives it standard output and standard
// error; the fuzz target gives it a counting sink.
#ifndef TABLE_PROGRAM_H
#define TABLE_PROGRAM_H

#include "table/table_run.h"
#include "table/writer.h"

#include <string>

namespace atmtable {

int run_program(int argc, const char* const* argv, Writer& out, Say say);

}  // namespace atmtable

#endif  // TABLE_PROGRAM_H
