#include "table/table_run.h"

#include "table/table_format.h"

namespace atmtable {

namespace {

// The rows of a range that need looking at. Without an offset the standard
// refuses a value only for being outside an interval (-5..1000 km, or the
// pressures and densities the standard takes there, in any unit and kind),
// and every row of a range lies between its first and its last, so those two
// decide. An offset can fail in the middle of a range (a cold day whose
// temperature reaches zero only where the air is coldest), so then every row
// is looked at.
std::uint64_t check_stride(const Request& request, const ValueRange& range) noexcept {
  if (request.offset != 0 || range.rows < 2) return 1;
  return range.rows - 1;
}

}  // namespace

RowProblem check_rows(const Request& request) noexcept {
  RowProblem problem;
  for (std::size_t w = 0; w < request.values.size(); ++w) {
    const ValueRange& range = request.values[w].range;
    const std::uint64_t stride = check_stride(request, range);
    for (std::uint64_t i = 0; i < range.rows; i += stride) {
      const double value = value_at(range, i);
      const ussa76::Status status = state_for(request, value).status;
      if (status != ussa76::Status::ok) {
        problem.found = true;
        problem.word = w;
        problem.value = value;
        problem.status = status;
        return problem;
      }
    }
  }
  return problem;
}

void write_table(const Request& request, Writer& out) {
  const TableFormat format(request);
  format.write_header(out);
  for (const ValueWord& value : request.values) {
    for (std::uint64_t i = 0; i < value.range.rows && !out.failed(); ++i)
      format.write_row(state_for(request, value_at(value.range, i)), out);
  }
  out.flush();
}

}  // namespace atmtable
