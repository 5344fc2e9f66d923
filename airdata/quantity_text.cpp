// The grammar of a typed quantity: a number, an optional space, an
// optional unit (or FL before the number), read into SI. One scanner of
// numbers serves it and every caller that reads numbers without units.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "airdata/airdata.h"
#include "airdata/number_reading.h"

namespace airdata {
namespace {

constexpr std::string_view unicode_minus = "\u2212";  // U+2212 in UTF-8
constexpr long long exponent_cap = 1'000'000'000;

bool is_digit(char c) noexcept { return c >= '0' && c <= '9'; }
bool is_blank(char c) noexcept { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view text, std::size_t* start) noexcept {
  std::size_t a = 0, b = text.size();
  while (a < b && is_blank(text[a])) ++a;
  while (b > a && is_blank(text[b - 1])) --b;
  *start = a;
  return text.substr(a, b - a);
}

QuantityText refusal(ReadStatus status, const Unit* unit = nullptr) noexcept {
  QuantityText q;
  q.status = status;
  q.unit = unit;
  return q;
}

// A flight level written before its number.
bool flight_level_prefix(std::string_view text) noexcept {
  return text.size() >= 2 && (text[0] == 'F' || text[0] == 'f') &&
         (text[1] == 'L' || text[1] == 'l');
}

const Unit* bare_of(Dimension dimension, std::string_view spelling) noexcept {
  if (spelling.empty()) return nullptr;
  const UnitLookup found = find_unit_for(dimension, spelling);
  return found.status == UnitStatus::ok ? found.unit : nullptr;
}

}  // namespace

NumberText scan_number(std::string_view text) noexcept {
  NumberText n;
  std::size_t i = 0;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    n.negative = text[0] == '-';
    n.sign_length = 1;
  } else if (text.substr(0, unicode_minus.size()) == unicode_minus) {
    n.negative = true;
    n.sign_length = unicode_minus.size();
  }
  i = n.sign_length;
  const std::size_t integer_start = i;
  while (i < text.size() && is_digit(text[i])) ++i;
  n.integer_digits = i - integer_start;
  if (i < text.size() && text[i] == '.') {
    const std::size_t fraction_start = ++i;
    while (i < text.size() && is_digit(text[i])) ++i;
    n.fraction_digits = i - fraction_start;
  }
  // A sign or a point alone is no number.
  if (n.integer_digits + n.fraction_digits == 0) return NumberText{};
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    const bool negative = j < text.size() && text[j] == '-';
    if (j < text.size() && (text[j] == '-' || text[j] == '+')) ++j;
    if (j < text.size() && is_digit(text[j])) {
      long long e = 0;
      for (; j < text.size() && is_digit(text[j]); ++j)
        e = std::min(e * 10 + (text[j] - '0'), exponent_cap);
      n.exponent = negative ? -e : e;
      i = j;
    }
  }
  n.length = i;
  return n;
}

namespace {

// Whether a scanned number too large or too small for from_chars lies below
// the smallest subnormal rather than beyond the largest double: the place of
// its first significant digit, with the exponent, decides.
bool underflows(std::string_view digits, const NumberText& n) noexcept {
  long long place = 0;  // of the first significant digit: 0 the units, -1 the tenths
  bool seen = false;
  for (std::size_t i = 0; i < n.integer_digits; ++i) {
    if (digits[i] != '0') {
      seen = true;
      place = static_cast<long long>(n.integer_digits - i) - 1;
      break;
    }
  }
  for (std::size_t i = 0; !seen && i < n.fraction_digits; ++i) {
    if (digits[n.integer_digits + 1 + i] != '0') {
      seen = true;
      place = -static_cast<long long>(i) - 1;
    }
  }
  return place + n.exponent < 0;
}

}  // namespace

NumberValue read_number(std::string_view text) noexcept {
  NumberValue result;
  if (text.empty()) {
    result.status = ReadStatus::empty;
    return result;
  }
  const NumberText n = scan_number(text);
  if (n.length == 0 || n.length != text.size()) return result;  // not_a_number
  const std::string_view digits = text.substr(n.sign_length);
  double x = 0;
  const auto [ptr, ec] = detail::from_chars(digits.data(), digits.data() + digits.size(), x,
                                            std::chars_format::general);
  if (ptr != digits.data() + digits.size()) return result;
  if (ec == std::errc::result_out_of_range) {
    // A decimal too small for any double is still a number: its nearest
    // double is zero (from_chars takes 1e-320 as the subnormal it is).
    if (!underflows(digits, n)) {
      result.status = ReadStatus::out_of_range;
      return result;
    }
    x = 0.0;
  } else if (ec != std::errc() || !std::isfinite(x)) {
    return result;
  }
  result.status = ReadStatus::ok;
  result.value = n.negative ? -x : x;
  return result;
}

QuantityText read_quantity(std::string_view text, Dimension dimension,
                           const Unit* bare_unit) noexcept {
  if (static_cast<std::size_t>(dimension) >= dimension_count)
    return refusal(ReadStatus::wrong_dimension);
  std::size_t start = 0;
  const std::string_view body = trim(text, &start);
  if (body.empty()) return refusal(ReadStatus::empty);

  QuantityText q;
  std::string_view number = body, unit;
  std::size_t number_at = 0, unit_at = 0;
  const bool prefix = flight_level_prefix(body);
  if (prefix) {
    // "FL350", "FL 350", "FL-10": the whole rest is the number.
    unit = body.substr(0, 2);
    number_at = 2;
    if (number_at < body.size() && body[number_at] == ' ') ++number_at;
    number = body.substr(number_at);
    if (number.empty() || scan_number(number).length != number.size())
      return refusal(ReadStatus::not_a_number);
  } else {
    const NumberText n = scan_number(body);
    if (n.length == 0) return refusal(ReadStatus::not_a_number);
    number = body.substr(0, n.length);
    unit_at = n.length;
    if (unit_at < body.size() && body[unit_at] == ' ') ++unit_at;
    unit = body.substr(unit_at);
  }
  q.parts.number_start = start + number_at;
  q.parts.number_length = number.size();
  q.parts.unit_start = start + unit_at;
  q.parts.unit_length = unit.size();

  const NumberValue x = read_number(number);
  if (x.status != ReadStatus::ok) return refusal(x.status);

  if (unit.empty()) {
    q.bare = true;
    q.parts.unit_start = q.parts.number_start + q.parts.number_length;
    if (bare_unit == nullptr || !measures(*bare_unit, dimension))
      return refusal(ReadStatus::missing_unit);
    q.unit = bare_unit;
  } else {
    const UnitLookup found = find_unit(unit);
    if (found.status != UnitStatus::ok) {
      QuantityText r = refusal(ReadStatus::unknown_unit);
      r.parts = q.parts;
      return r;
    }
    if (!measures(*found.unit, dimension)) {
      QuantityText r = refusal(ReadStatus::wrong_dimension, found.unit);
      r.parts = q.parts;
      return r;
    }
    q.unit = found.unit;
  }
  const double si = dimension == Dimension::temperature_difference
                        ? difference_to_si(*q.unit, x.value)
                        : to_si(*q.unit, x.value);
  // A number that fits a double may not in SI (FL 1e308 is 3e309 m).
  if (!std::isfinite(si)) {
    QuantityText r = refusal(ReadStatus::out_of_range);
    r.parts = q.parts;
    return r;
  }
  q.value = si;
  q.status = ReadStatus::ok;
  return q;
}

QuantityText read_quantity(std::string_view text, Dimension dimension,
                           std::string_view bare_unit) noexcept {
  return read_quantity(text, dimension, bare_of(dimension, bare_unit));
}

}  // namespace airdata
