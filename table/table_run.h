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
#include <string>

namespace atmtable {

// The first row the table cannot show.
struct RowProblem {
  bool found = false;
  std::size_t word = 0;  // index into Request::values
  double value = 0;      // the row's value, in the VALUE's unit
  RowStatus status = RowStatus::ok;
  ussa76::Status standard_status = ussa76::Status::ok;
  airdata::Status air_status = airdata::Status::ok;
  Extra failed = Extra::theta;  // as Row::failed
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

// Where a run's complaints go, one line each, without a newline.
using Say = void (*)(const std::string& line);

// The line that says why a row cannot be shown: "VALUE '1e7' is outside
// the standard; allowed: ...".
std::string describe(const Request& request, const RowProblem& problem);

// Flushes `out` once it has `what`, and returns the exit status: a reader
// that left early is no failure; any other failed write is, with its cause.
int finish_output(Writer& out, const char* what, Say say);

// A read request run as atmtable runs it: under --outside error every row
// checked first (exit_failure and one line, nothing written), then the
// table; under skip the count of rows left out told. Returns the exit
// status (0 or 1).
int run_request(const Request& request, Writer& out, Say say);

}  // namespace atmtable

#endif  // TABLE_TABLE_RUN_H
