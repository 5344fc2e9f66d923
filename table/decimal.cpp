#include "table/decimal.h"

#include "airdata/airdata.h"
#include "table/charconv.h"

#include <cmath>
#include <cstdlib>

namespace atmtable {

namespace {

constexpr std::int64_t decimal_limit = 1'000'000'000'000'000'000;  // 10^18
constexpr int max_exponent = 330;  // beyond every double's, either way

// Powers of ten that are exact doubles: up to 10^22 (5^22 < 2^53).
constexpr double exact_powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int max_exact_power = 22;
constexpr std::int64_t max_exact_integer = std::int64_t{1} << 53;

int digit_count(std::int64_t x) {
  int n = 1;
  for (x = x < 0 ? -x : x; x >= 10; x /= 10) ++n;
  return n;
}

// x·10^k when the result keeps under 10^18 digits' worth.
bool scale_up(Decimal& x, int to_exponent) {
  const int k = x.exponent - to_exponent;
  if (x.digits != 0 && digit_count(x.digits) + k > max_decimal_digits) return false;
  for (int i = 0; i < k; ++i) x.digits *= 10;
  x.exponent = to_exponent;
  return true;
}

}  // namespace

bool parse_decimal(std::string_view text, Decimal& out) noexcept {
  // The number's shape is the grammar's (airdata's one scanner); its
  // digits are gathered here exactly.
  const airdata::NumberText n = airdata::scan_number(text);
  if (n.length == 0 || n.length != text.size()) return false;
  std::int64_t digits = 0;
  int significant = 0;
  long long exponent = 0;
  long long pending_zeros = 0;  // zeros after the last nonzero digit, not yet multiplied in
  const auto take = [&](char c, bool after_point) {
    if (after_point) --exponent;
    if (c == '0') {
      if (significant > 0) ++pending_zeros;
      return true;
    }
    if (significant + pending_zeros + 1 > max_decimal_digits) return false;
    for (; pending_zeros > 0; --pending_zeros, ++significant) digits *= 10;
    digits = digits * 10 + (c - '0');
    ++significant;
    return true;
  };
  const std::string_view integer = text.substr(n.sign_length, n.integer_digits);
  for (const char c : integer)
    if (!take(c, false)) return false;
  if (n.fraction_digits > 0) {
    const std::string_view fraction =
        text.substr(n.sign_length + n.integer_digits + 1, n.fraction_digits);
    for (const char c : fraction)
      if (!take(c, true)) return false;
  }
  exponent += pending_zeros;  // trailing zeros are a power of ten
  exponent += n.exponent;     // saturated at a billion: refused below
  if (digits == 0) exponent = 0;
  if (exponent > max_exponent || exponent < -max_exponent) return false;
  out.digits = n.negative ? -digits : digits;
  out.exponent = static_cast<int>(exponent);
  return true;
}

bool common_exponent(Decimal& a, Decimal& b, Decimal& c) noexcept {
  int e = a.exponent;
  if (b.digits != 0 && b.exponent < e) e = b.exponent;
  if (c.digits != 0 && c.exponent < e) e = c.exponent;
  if (a.digits == 0) a.exponent = e;
  if (b.digits == 0) b.exponent = e;
  if (c.digits == 0) c.exponent = e;
  return scale_up(a, e) && scale_up(b, e) && scale_up(c, e) && std::llabs(a.digits) < decimal_limit &&
         std::llabs(b.digits) < decimal_limit && std::llabs(c.digits) < decimal_limit;
}

double to_double(std::int64_t digits, int exponent) noexcept {
  // An exact integer times or over an exact power of ten is one rounding:
  // the nearest double. Otherwise from_chars, which rounds correctly too.
  if (std::llabs(digits) <= max_exact_integer) {
    const double d = static_cast<double>(digits);
    if (exponent >= 0 && exponent <= max_exact_power) return d * exact_powers[exponent];
    if (exponent < 0 && -exponent <= max_exact_power) return d / exact_powers[-exponent];
  }
  char text[48];  // "-", 19 digits, "e", "-", 10 digits at most
  char* end = atmtable::to_chars(text, text + 20, digits).ptr;
  *end = 'e';
  end = atmtable::to_chars(end + 1, text + sizeof text, exponent).ptr;
  double value = 0;
  const auto result = atmtable::from_chars(text, end, value);
  if (result.ec == std::errc::result_out_of_range) {
    const double limit = exponent > 0 ? HUGE_VAL : 0.0;
    return digits < 0 ? -limit : limit;
  }
  return value;
}

}  // namespace atmtable
