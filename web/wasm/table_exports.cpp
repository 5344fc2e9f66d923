// atmtable's own table code as a WebAssembly export, so the page's CSV
// download is atmtable's output byte for byte: the page passes the very
// words it shows as its command, which atmtable's reading (read_command_words,
// the table library's) makes a Request of, with atmtable's checks and
// messages, and the same TableFormat writes the rows, into memory here
// instead of to a file descriptor.
//
// The caller writes the words after "atmtable", each followed by a NUL
// byte, into the text block, calls table_csv_words with their length and
// number, and
// reads table_output / table_output_size (or table_message when it is
// refused) before the next call.
#include "table/charconv.h"
#include "table/request_reading.h"
#include "table/table_run.h"
#include "table/writer.h"
#include "ussa76/ussa76.h"
#include "web/wasm/text_block.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#define WEB_EXPORT(name) extern "C" __attribute__((export_name(#name)))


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

void say(const std::string& line) { message = line; }

// The outcome of table_csv_words: atmtable's exit status, or the page's own
// limit on rows.
enum Outcome : int {
  written = 0,        // exit status 0
  outside = 1,        // exit status 1: a row the table cannot show (message says which)
  refused = 2,        // exit status 2: a bad word (message says which)
  too_many_rows = 3,  // more than max_page_rows
};

}  // namespace

WEB_EXPORT(table_csv_words) int table_csv_words(int length, int count) noexcept {
  output.clear();
  message.clear();
  const std::vector<std::string> words = text_block_words(length, count, message);
  if (!message.empty()) return refused;
  const atmtable::RequestReading read = atmtable::read_command_words(words);
  if (!read.ok) {
    message = read.message;
    return refused;
  }
  std::uint64_t rows = 0;
  for (const atmtable::ValueWord& v : read.request.values) rows += v.range.rows;
  if (rows > max_page_rows) {
    message = "the range makes more rows than a page writes; allowed: at most " +
              std::to_string(max_page_rows) + " rows";
    return too_many_rows;
  }
  // static: the writer's buffer is large for a stack frame.
  static atmtable::Writer out(atmtable::Sink{append, nullptr});
  const int status = atmtable::run_request(read.request, out, say);
  if (status != atmtable::exit_ok) {
    output.clear();
    return outside;
  }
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

// x to `digits` significant digits (1 to 17) as atmtable's text tables
// write a number: general form, as printf's %g (plain digits for moderate
// exponents, an exponent of a sign and two digits at least otherwise, no
// trailing zeros). NUL-terminated; the caller reads it before the next call.
WEB_EXPORT(number_text) const char* number_text(double x, int digits) noexcept {
  static char text[64];
  const int precision = digits < 1 ? 1 : digits > 17 ? 17 : digits;
  char* end = atmtable::to_chars(text, text + sizeof text - 1, x, std::chars_format::general,
                                 precision).ptr;
  *end = '\0';
  return text;
}
