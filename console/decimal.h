// The decimal digits of a real as this system prints them.
//
// A double has 15 to 17 significant decimal digits; the system gives every
// value exactly its correctly rounded first 16, and treats all digits after
// them as 0. Printing then cuts these digits after the last printed place
// and rounds half up, so 101325 printed with 4 decimals of mantissa is
// 1.0133E+005 (the platform's ties-to-even would give 1.0132).
#ifndef CONSOLE_DECIMAL_H
#define CONSOLE_DECIMAL_H

#include <cstdint>

namespace console::detail {

// 10^0 .. 10^16, all below 2^64.
inline constexpr std::uint64_t ten_power[] = {1ULL,
                                              10ULL,
                                              100ULL,
                                              1000ULL,
                                              10000ULL,
                                              100000ULL,
                                              1000000ULL,
                                              10000000ULL,
                                              100000000ULL,
                                              1000000000ULL,
                                              10000000000ULL,
                                              100000000000ULL,
                                              1000000000000ULL,
                                              10000000000000ULL,
                                              100000000000000ULL,
                                              1000000000000000ULL,
                                              10000000000000000ULL};
static_assert(sizeof ten_power / sizeof ten_power[0] == 17, "10^0 to 10^16");

// Writes the `count` decimal digits of q (q < 10^count; leading zeros
// written) to out[0..count).
void write_fixed_digits(std::uint64_t q, int count, char* out) noexcept;

// The first 16 significant digits of a magnitude as one integer:
// 10^15 <= n < 10^16 with `exponent` the power of ten of its first digit,
// or n == 0 for zero. Printing rounds these with integer arithmetic.
struct SixteenDigits {
  std::uint64_t n = 0;
  int exponent = 0;
};

struct DecimalDigits {
  static constexpr int max_digits = 16;

  char digits[max_digits];  // '0'..'9'; digits[0] is non-zero unless count == 0
  int count = 0;         // significant digits held; 0 means the value is zero
  int exponent = 0;      // the power of ten of digits[0]

  // The digit at significant place `index` (0 = first); 0 outside the held ones.
  char at(long long index) const noexcept {
    return (index >= 0 && index < count) ? digits[index] : '0';
  }
};

// The correctly rounded first 16 significant digits of |v| (v finite).
SixteenDigits sixteen_digits(double v) noexcept;

// What is left of the 16 digits when they are cut after the first `keep`,
// rounding half up on the cut digit and carrying to the left: the integer q
// of `count` digits (q == 0 when the value rounds to zero) whose first digit
// stands at the power of ten `exponent`, so the value is
// q * 10^(exponent - count + 1). `keep` may be 0 or negative (the value
// then rounds to 1 unit of the next place, or to zero).
struct RoundedDigits {
  std::uint64_t q = 0;
  int count = 0;
  int exponent = 0;
};
RoundedDigits round_digits(SixteenDigits d, long long keep) noexcept;

// The same digits as text, trailing zeros dropped.
DecimalDigits rounded(SixteenDigits d, long long keep) noexcept;

// The first 16 significant digits of |v| (v finite), trailing zeros dropped.
DecimalDigits to_decimal(double v) noexcept;

// rounded() for digits already held in a DecimalDigits.
void round_half_up(DecimalDigits& d, long long keep) noexcept;

}  // namespace console::detail

#endif  // CONSOLE_DECIMAL_H
