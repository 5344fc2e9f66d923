// A whole table: under --outside error every VALUE is checked first, so a
// run that fails writes nothing; then the header and one row per value,
// rows outside the standard left out or blank as the request says.
#ifndef TABLE_TABLE_RUN_H
#define TABLE_TABLE_RUN_H

#include "table/request.h"
#include "table/row.h"
#include "table/writer.h"

#include <cstddef>
#include <cstdint>

namespace atmtable {

// The first row the table cannot show.
struct RowProblem {
  bool found = false;
  std::size_t word = 0;  // index into Request::values
  double value = 0;      // the row's value, in the VALUE's unit
  RowStatus status = RowStatus::ok;
  ussa76::Status standard_status = ussa76::Status::ok;
  airdata::Status air_status = airdata::Status::ok;
};

// Looks at the rows before any is written: every row when the rows share an
// offset, an air temperature or an airspeed, since then a range can leave
// what is allowed anywhere (a cold day that takes the temperature to zero
// in the middle of the table); otherwise the ends of each range, since all
// its rows lie between them.
RowProblem check_rows(const Request& request) noexcept;

// Writes the header and every row; stops at the first failed write. Returns
// how many rows were outside (left out under skip, blank under blank).
std::uint64_t write_table(const Request& request, Writer& out);

}  // namespace atmtable

#endif  // TABLE_TABLE_RUN_H
