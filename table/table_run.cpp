#include "table/table_run.h"

#include "table/table_format.h"

namespace atmtable {

namespace {

// The rows of a range that need looking at. With nothing shared but the
// altitude the standard refuses a value only for being outside an interval
// (-5..1000 km, or the pressures and densities the standard takes there,
// in any unit and kind), and every row of a range lies between its first
// and its last, so those two decide.
std::uint64_t check_stride(const Request& request, const ValueRange& range) noexcept {
  const bool every_row = request.offset != 0 || request.has_oat || request.has_speed;
  if (every_row || range.rows < 2) return 1;
  return range.rows - 1;
}

}  // namespace

RowProblem check_rows(const Request& request) noexcept {
  RowProblem problem;
  Row row;
  for (std::size_t w = 0; w < request.values.size(); ++w) {
    const ValueWord& word = request.values[w];
    const std::uint64_t stride = check_stride(request, word.range);
    for (std::uint64_t i = 0; i < word.range.rows; i += stride) {
      const double value = value_at(word.range, i);
      compute_row(request, word, value, row);
      if (row.status != RowStatus::ok) {
        problem.found = true;
        problem.word = w;
        problem.value = value;
        problem.status = row.status;
        problem.standard_status = row.status_detail;
        problem.air_status = row.air_status;
        return problem;
      }
    }
  }
  return problem;
}

std::uint64_t write_table(const Request& request, Writer& out) {
  const TableFormat format(request);
  format.write_header(out);
  std::uint64_t outside = 0;
  Row row;
  for (const ValueWord& word : request.values) {
    for (std::uint64_t i = 0; i < word.range.rows && !out.failed(); ++i) {
      compute_row(request, word, value_at(word.range, i), row);
      if (row.status == RowStatus::ok) {
        format.write_row(row, word, out);
        continue;
      }
      ++outside;
      if (request.outside == Outside::blank) format.write_blank_row(row, word, out);
    }
  }
  out.flush();
  return outside;
}

}  // namespace atmtable
