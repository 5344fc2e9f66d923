// atmtable's own table code as a WebAssembly export, so the page's CSV
// download is `atmtable -f csv -q all` byte for byte: the same Request, the
// same checks and the same TableFormat writing the rows, into memory here
// instead of to a file descriptor.
//
// The caller writes the VALUE word (a number or FROM:TO:STEP) into the text
// block, calls table_csv, and reads table_output / table_output_size (or
// table_message when it is refused) before the next call.
#include "airdata/airdata.h"
#include "table/columns.h"
#include "table/request.h"
#include "table/table_run.h"
#include "table/value_list.h"
#include "table/writer.h"
#include "ussa76/ussa76.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#define WEB_EXPORT(name) extern "C" __attribute__((export_name(#name)))

extern "C" char* text_block() noexcept;

namespace {

// A page holds the whole file in memory twice over (here and in the
// download), so it takes fewer rows than the program: enough for a metre
// apart over 100 km (some 35 MB of csv).
constexpr std::uint64_t max_page_rows = 100'000;

std::vector<char> output;
std::string message;

long append(void*, const char* data, std::size_t size) noexcept {
  output.insert(output.end(), data, data + size);
  return static_cast<long>(size);
}

// The outcome of table_csv.
enum Outcome : int {
  written = 0,
  bad_value = 1,      // not a number or a range FROM:TO:STEP (message says which)
  too_many_rows = 2,  // more than max_page_rows
  outside = 3,        // a row the standard has no State for
};

}  // namespace

// kind: 0 geometric, 1 geopotential, 2 pressure, 3 density (atmtable's
// --geopotential, --pressure, --density); in_unit: the row of airdata's
// units table of a length unit for altitudes (--in; m for anything else);
// units: 0 si (no -u), 1 us, 2 aviation (-u us, -u aviation); offset in K
// (--offset).
WEB_EXPORT(table_csv)
int table_csv(int kind, int in_unit, int units, double offset, int word_length) noexcept {
  output.clear();
  message.clear();
  atmtable::Request request;
  request.kind = static_cast<atmtable::InputKind>(kind >= 0 && kind <= 3 ? kind : 0);
  request.system = units == 1   ? atmtable::System::us
                   : units == 2 ? atmtable::System::aviation
                                : atmtable::System::si;
  const bool system_given = units == 1 || units == 2;
  request.format = atmtable::Format::csv;
  request.offset = offset;
  // --in for altitudes (always given, so that the unit of the range does
  // not depend on -u); -u given or not, as the command line has them.
  const bool altitude = request.kind == atmtable::InputKind::geometric ||
                        request.kind == atmtable::InputKind::geopotential;
  const bool is_length = in_unit >= 0 && static_cast<std::size_t>(in_unit) < airdata::unit_count &&
                         airdata::units()[in_unit].dimension == airdata::Dimension::length;
  const airdata::Unit& metre = airdata::si_unit(airdata::Dimension::length);
  const airdata::Unit* in = altitude ? (is_length ? &airdata::units()[in_unit] : &metre) : nullptr;
  const airdata::Unit& bare = atmtable::bare_value_unit(request.kind, request.system, in);

  const std::size_t length = word_length > 0 ? static_cast<std::size_t>(word_length) : 0;
  atmtable::ValueWord value{std::string(text_block(), length), {}, &bare};
  value.range = atmtable::parse_value(value.word);
  if (value.range.status == atmtable::ValueStatus::too_many_rows ||
      (value.range.status == atmtable::ValueStatus::ok && value.range.rows > max_page_rows)) {
    message = "the range makes more rows than a page writes; allowed: at most " +
              std::to_string(max_page_rows) + " rows";
    return too_many_rows;
  }
  if (value.range.status != atmtable::ValueStatus::ok) {
    switch (value.range.status) {
      case atmtable::ValueStatus::zero_step:
        message = "the range has STEP 0; allowed: a nonzero STEP";
        break;
      case atmtable::ValueStatus::wrong_sign:
        message = "the STEP leads away from TO; allowed: a STEP that leads from FROM to TO "
                  "(negative to count down)";
        break;
      default:
        message = "the range is not numbers FROM:TO:STEP; allowed: finite numbers";
        break;
    }
    return bad_value;
  }
  request.values.push_back(std::move(value));
  for (std::size_t i = 0; i < ussa76::quantity_count; ++i)
    request.columns.push_back(
        atmtable::column_for(atmtable::column_kinds()[i], nullptr, request, system_given));

  const atmtable::RowProblem problem = atmtable::check_rows(request);
  // A whole number of kelvin (1000), as atmtable's message shows it.
  const std::string offset_limit =
      std::to_string(static_cast<int>(ussa76::max_temperature_offset));
  if (problem.found) {
    message = std::string("the range leaves the standard (") +
              ussa76::to_string(problem.standard_status) + "); allowed: " +
              (problem.standard_status == ussa76::Status::invalid_offset
                   ? "an offset from -" + offset_limit + " to " + offset_limit +
                         " K, only below 86 km, keeping the temperature above 0 K"
                   : atmtable::allowed_values(request, request.values.front()));
    return outside;
  }
  // static: the writer's buffer is large for a stack frame.
  static atmtable::Writer out(atmtable::Sink{append, nullptr});
  atmtable::write_table(request, out);
  return written;
}

WEB_EXPORT(table_output) const char* table_output() noexcept { return output.data(); }
WEB_EXPORT(table_output_size) int table_output_size() noexcept {
  return static_cast<int>(output.size());
}
WEB_EXPORT(table_message) const char* table_message() noexcept { return message.c_str(); }
WEB_EXPORT(table_max_rows) double table_max_rows() noexcept {
  return static_cast<double>(max_page_rows);
}

// atmtable's unit systems, for the page's results: the dimension of the
// standard's quantity i as atmtable's columns have it (-1 for none), and
// the row of airdata's units table a system (0 si, 1 us, 2 aviation) shows
// a dimension in.
WEB_EXPORT(quantity_dimension) int quantity_dimension(int i) noexcept {
  if (i < 0 || static_cast<std::size_t>(i) >= ussa76::quantity_count) return -1;
  const atmtable::ColumnKind& kind = atmtable::column_kinds()[i];
  return kind.has_dimension ? static_cast<int>(kind.dimension) : -1;
}
WEB_EXPORT(system_unit) int system_unit(int system, int dimension) noexcept {
  const atmtable::System s = system == 1   ? atmtable::System::us
                             : system == 2 ? atmtable::System::aviation
                                           : atmtable::System::si;
  const int d = dimension >= 0 && static_cast<std::size_t>(dimension) < airdata::dimension_count
                    ? dimension
                    : 0;
  return static_cast<int>(&atmtable::system_unit(s, static_cast<airdata::Dimension>(d)) -
                          airdata::units());
}
