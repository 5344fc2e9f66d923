// atmtable's csv of every quantity of the standard every 10 m from -5 to
// 1000 km (100,501 rows of 24 columns) in aviation units, against writing as many doubles with std::to_chars
// alone: the table's own values, precomputed, each followed by a comma, into
// the same size of buffer and out to the same /dev/null.
#include "bench/bench_values.h"
#include "bench/ratio_table.h"
#include "table/table_run.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <vector>

namespace bench {
namespace {

constexpr const char* whole_range = "-5000:1000000:10";

atmtable::Request csv_of_everything() {
  atmtable::Request request;
  request.format = atmtable::Format::csv;
  // The standard's quantities in aviation units: the unit conversions are
  // in the path, as a pilot's table has them.
  request.system = atmtable::System::aviation;
  for (std::size_t i = 0; i < ussa76::quantity_count; ++i)
    request.columns.push_back(
        atmtable::default_column(atmtable::column_kinds()[i], request.system));
  request.values.push_back({whole_range, atmtable::parse_value(whole_range),
                            &airdata::si_unit(airdata::Dimension::length)});
  return request;
}

std::size_t field_count(const atmtable::Request& request) {
  return static_cast<std::size_t>(request.values.front().range.rows) * request.columns.size();
}

int dev_null() {
  static const int fd = open("/dev/null", O_WRONLY | O_CLOEXEC);
  return fd;
}

// What the program does after reading its arguments: check every row, then
// write the table.
void table_csv(benchmark::State& state) {
  const atmtable::Request request = csv_of_everything();
  for (auto _ : state) {
    benchmark::DoNotOptimize(atmtable::check_rows(request));
    static atmtable::Writer out(dev_null());
    atmtable::write_table(request, out);
  }
  count_calls(state, field_count(request));
}

void to_chars_doubles(benchmark::State& state) {
  const atmtable::Request request = csv_of_everything();
  const atmtable::ValueRange& range = request.values.front().range;
  std::vector<double> values;
  values.reserve(field_count(request));
  for (std::uint64_t i = 0; i < range.rows; ++i) {
    const ussa76::State s = ussa76::at_geometric(atmtable::value_at(range, i));
    for (const atmtable::Column& c : request.columns)
      values.push_back(ussa76::value(s, c.kind->quantity));
  }
  static char buffer[atmtable::Writer::capacity];
  for (auto _ : state) {
    std::size_t used = 0;
    for (const double x : values) {
      if (sizeof buffer - used < 32) {
        benchmark::DoNotOptimize(write(dev_null(), buffer, used));
        used = 0;
      }
      char* end = std::to_chars(buffer + used, buffer + sizeof buffer, x).ptr;
      *end++ = ',';
      used = static_cast<std::size_t>(end - buffer);
    }
    benchmark::DoNotOptimize(write(dev_null(), buffer, used));
  }
  count_calls(state, values.size());
}

const bool registered = [] {
  compare("atmtable csv -q all, -5..1000 km every 10 m (per field)", table_csv,
          "to_chars", to_chars_doubles, 2.0);
  return true;
}();

}  // namespace
}  // namespace bench
