// Small character and number helpers that the console layer and the toolkit
// built on it share, so each rule is written once.
#ifndef CONSOLE_CHARS_H
#define CONSOLE_CHARS_H

#include <cmath>
#include <cstdint>
#include <limits>

namespace console {

// The "C" locale's decimal digits; an int argument also takes getc's EOF.
constexpr bool is_digit(int c) noexcept { return c >= '0' && c <= '9'; }

// A real's whole number, truncated toward zero, as a signed 64-bit number.
// Beyond that range it saturates and NaN gives 0, so the conversion is
// always defined (a plain cast would be undefined there).
inline std::int64_t truncate_saturating(double x) noexcept {
  if (std::isnan(x)) return 0;
  constexpr double two_63 = 9223372036854775808.0;  // 2^63, exact in a double
  if (x >= two_63) return std::numeric_limits<std::int64_t>::max();
  if (x < -two_63) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(x);
}

}  // namespace console

#endif  // CONSOLE_CHARS_H
