#include "table/table_run.h"

#include "table/table_format.h"

namespace atmtable {

RowProblem check_rows(const Request& request) noexcept {
  RowProblem problem;
  for (std::size_t w = 0; w < request.values.size(); ++w) {
    const ValueRange& range = request.values[w].range;
    for (std::uint64_t i = 0; i < range.rows; ++i) {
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

void write_table(const Request& request, Writer& out) noexcept {
  const TableFormat format(request);
  format.write_header(out);
  for (const ValueWord& value : request.values) {
    for (std::uint64_t i = 0; i < value.range.rows && !out.failed(); ++i)
      format.write_row(state_for(request, value_at(value.range, i)), out);
  }
  out.flush();
}

}  // namespace atmtable
