// The VALUEs of a table: a number, or an inclusive range FROM:TO:STEP whose
// rows are FROM + i·STEP, each computed from i, never by adding up. A range
// counts in decimal: its rows are the doubles nearest the decimal numbers
// FROM + i·STEP (0:1:0.1 has 0.3, not 3·0.1 = 0.30000000000000004), and
// its last row is TO when the steps reach it exactly. A range whose numbers
// need more than 18 significant digits together, or exponents far apart,
// counts in doubles instead, reaching TO to within rounding.
#ifndef TABLE_VALUE_LIST_H
#define TABLE_VALUE_LIST_H

#include <cstdint>
#include <string_view>

namespace atmtable {

// The most rows one run may print, all VALUEs together: enough for every
// metre from -5 to 1000 km ten times over, and a bound that keeps a slip of
// the finger (a STEP of 1e-6) from writing gigabytes.
constexpr std::uint64_t max_rows = 10'000'000;

enum class ValueStatus : unsigned char {
  ok,
  not_a_number,    // not a finite decimal number, nor three of them with ':'
  zero_step,       // a range with STEP 0
  wrong_sign,      // a STEP that leads away from TO
  too_many_rows,   // more than max_rows
  empty,           // a single number that is no text at all
  out_of_range,    // a single number beyond the largest double (1e400)
};

// One VALUE word, read. A single number is the range x:x with one row.
struct ValueRange {
  ValueStatus status = ValueStatus::not_a_number;
  double from = 0;
  double to = 0;     // the last row's value (TO, or the last step short of it)
  double step = 0;
  std::uint64_t rows = 0;
  // A range counted in decimal: row i is (first + i·increment)·10^exponent.
  bool decimal = false;
  std::int64_t first = 0;
  std::int64_t increment = 0;
  int exponent = 0;
};

// Reads one VALUE word: a number of the grammar (airdata::read_number), or
// FROM:TO:STEP.
ValueRange parse_value(std::string_view word) noexcept;

// The value of row `i` (i < rows).
double value_at(const ValueRange& range, std::uint64_t i) noexcept;

// A finite decimal number as parse_value reads one; false for anything else.
bool parse_number(std::string_view text, double& out) noexcept;

}  // namespace atmtable

#endif  // TABLE_VALUE_LIST_H
