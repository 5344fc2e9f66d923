// A whole table: first every VALUE is checked against the standard, so a
// run that fails writes nothing; then the header and one row per value.
#ifndef TABLE_TABLE_RUN_H
#define TABLE_TABLE_RUN_H

#include "table/request.h"
#include "table/writer.h"

#include <cstddef>

namespace atmtable {

// The first row the standard has no State for.
struct RowProblem {
  bool found = false;
  std::size_t word = 0;  // index into Request::values
  double value = 0;      // the row's value, in the VALUE's unit
  ussa76::Status status = ussa76::Status::ok;
};

// Looks at the rows before any is written: with an offset every row, since
// a range can leave the standard anywhere (a cold day that takes the
// temperature to zero in the middle of the table); without one the ends of
// each range, since all its rows lie between them.
RowProblem check_rows(const Request& request) noexcept;

// Writes the header and every row; stops at the first failed write.
void write_table(const Request& request, Writer& out);

}  // namespace atmtable

#endif  // TABLE_TABLE_RUN_H
