#include "table/value_list.h"

#include "airdata/airdata.h"
#include "table/charconv.h"
#include "table/decimal.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace atmtable {

namespace {

// How close, in steps, the last step must come to TO to count as reaching
// it. (TO - FROM) / STEP carries a few units in the last place of rounding
// when the numbers are decimal fractions (0.3 / 0.1 is 2.9999999999999996);
// a billionth of the step count is far above that and far below a step.
constexpr double reach_tolerance = 1e-9;
// FROM and TO themselves are rounded to doubles, by half a unit in the last
// place of each, and TO - FROM once more: small against a step, unless the
// ends are large and the step fine (999999.9997 is 999999.99970000004 as a
// double, so 999999.9997:1000000:0.0001 is 2.9999996 steps). Four units in
// the last place of each end, counted in steps, cover that.
constexpr double ends_rounding = 4 * std::numeric_limits<double>::epsilon();

// FROM + k·STEP. Near the ends of the doubles k·STEP alone can overflow
// while the sum lies between FROM and TO; halved, neither can.
double row_value(double from, double step, double k) noexcept {
  const double x = from + k * step;
  return std::isfinite(x) ? x : 2 * (from / 2 + k * (step / 2));
}

// A range whose three numbers are decimals at one exponent: the count of
// steps is an integer division, and TO is reached when it leaves nothing.
ValueRange decimal_range(ValueRange range, const Decimal& from, const Decimal& to,
                         const Decimal& step) noexcept {
  const std::int64_t span = to.digits - from.digits;  // each under 10^18: no overflow
  if ((span < 0) != (step.digits < 0) && span != 0) {
    range.status = ValueStatus::wrong_sign;
    return range;
  }
  const std::int64_t steps = span / step.digits;
  if (steps >= static_cast<std::int64_t>(max_rows)) {
    range.status = ValueStatus::too_many_rows;
    return range;
  }
  range.decimal = true;
  range.first = from.digits;
  range.increment = step.digits;
  range.exponent = from.exponent;
  range.rows = static_cast<std::uint64_t>(steps) + 1;
  range.to = to_double(from.digits + steps * step.digits, from.exponent);
  range.status = ValueStatus::ok;
  return range;
}

}  // namespace

bool parse_number(std::string_view text, double& out) noexcept {
  // The grammar's number (airdata's one scanner): a sign ('+', '-' or
  // U+2212), digits, point, exponent; a decimal too small for any double is
  // the zero of its sign, one beyond the largest double no number here.
  const airdata::NumberValue x = airdata::read_number(text);
  if (x.status != airdata::ReadStatus::ok) return false;
  out = x.value;
  return true;
}

ValueRange parse_value(std::string_view word) noexcept {
  ValueRange range;
  const std::size_t first = word.find(':');
  if (first == std::string_view::npos) {
    const airdata::NumberValue x = airdata::read_number(word);
    if (x.status == airdata::ReadStatus::empty) range.status = ValueStatus::empty;
    if (x.status == airdata::ReadStatus::out_of_range) range.status = ValueStatus::out_of_range;
    if (x.status != airdata::ReadStatus::ok) return range;
    range.from = x.value;
    range.to = range.from;
    range.rows = 1;
    range.status = ValueStatus::ok;
    return range;
  }
  const std::size_t second = word.find(':', first + 1);
  if (second == std::string_view::npos ||
      word.find(':', second + 1) != std::string_view::npos)
    return range;
  double from = 0, to = 0, step = 0;
  if (!parse_number(word.substr(0, first), from) ||
      !parse_number(word.substr(first + 1, second - first - 1), to) ||
      !parse_number(word.substr(second + 1), step))
    return range;
  range.from = from;
  range.step = step;
  if (step == 0) {
    range.status = ValueStatus::zero_step;
    return range;
  }
  Decimal f, t, s;
  if (parse_decimal(word.substr(0, first), f) &&
      parse_decimal(word.substr(first + 1, second - first - 1), t) &&
      parse_decimal(word.substr(second + 1), s) && s.digits != 0 && common_exponent(f, t, s))
    return decimal_range(range, f, t, s);
  // The number of whole steps from FROM to TO; negative when STEP leads
  // away from TO. Compared before any conversion to an integer, so a huge
  // or infinite quotient cannot overflow.
  // When TO - FROM overflows, the ends each divided by the step still give
  // the count (-1e308:1e308:1e308 is two steps, not infinitely many).
  const double span = to - from;
  const double steps = std::isfinite(span) ? span / step : to / step - from / step;
  if (steps < 0) {
    range.status = ValueStatus::wrong_sign;
    return range;
  }
  if (!(steps < static_cast<double>(max_rows))) {
    range.status = ValueStatus::too_many_rows;
    return range;
  }
  const double nearest = std::round(steps);
  const double tolerance = reach_tolerance * std::fmax(1.0, steps) +
                           ends_rounding * (std::fabs(from / step) + std::fabs(to / step));
  const bool reaches_to = std::fabs(steps - nearest) <= tolerance;
  const double whole = reaches_to ? nearest : std::floor(steps);
  range.rows = static_cast<std::uint64_t>(whole) + 1;
  if (range.rows > max_rows) {
    range.status = ValueStatus::too_many_rows;
    return range;
  }
  range.to = reaches_to ? to : row_value(from, step, whole);
  range.status = ValueStatus::ok;
  return range;
}

double value_at(const ValueRange& range, std::uint64_t i) noexcept {
  if (i + 1 >= range.rows) return range.to;
  if (range.decimal)
    return to_double(range.first + static_cast<std::int64_t>(i) * range.increment, range.exponent);
  return row_value(range.from, range.step, static_cast<double>(i));
}

}  // namespace atmtable
