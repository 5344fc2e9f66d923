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
#include <cstring>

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

// Two decimal digits at a time, for writing an integer's digits.
inline constexpr char digit_pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";
static_assert(sizeof digit_pairs == 2 * 100 + 1, "two characters for each of 00..99");

// Eight digits fit a 32-bit number, whose divisions are cheaper.
inline constexpr std::uint32_t ten_to_eight = 100000000U;

// Writes the `count` decimal digits of q (q < 10^count, count <= 20;
// leading zeros written) to out[0..count). Inline: it runs for every real
// printed, on counts the caller often knows.
inline void write_fixed_digits(std::uint64_t q, int count, char* out) noexcept {
  int at = count;
  while (at > 8) {  // the low eight digits in 32-bit arithmetic
    auto low = static_cast<std::uint32_t>(q % ten_to_eight);
    q /= ten_to_eight;
    for (int k = 0; k < 4; ++k) {
      at -= 2;
      std::memcpy(out + at, digit_pairs + (low % 100) * 2, 2);
      low /= 100;
    }
  }
  auto rest = static_cast<std::uint32_t>(q);
  while (at >= 2) {
    at -= 2;
    std::memcpy(out + at, digit_pairs + (rest % 100) * 2, 2);  // one two-byte move
    rest /= 100;
  }
  if (at == 1) out[0] = static_cast<char>('0' + rest);
}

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

// q / 10^k for k = 1..16, each a division by a constant, which compiles to a
// multiplication instead of a slow divide: for a k that stays the same from
// call to call (a format's precision).
inline std::uint64_t divide_by_ten_power(std::uint64_t q, int k) noexcept {
  switch (k) {
    case 1: return q / ten_power[1];
    case 2: return q / ten_power[2];
    case 3: return q / ten_power[3];
    case 4: return q / ten_power[4];
    case 5: return q / ten_power[5];
    case 6: return q / ten_power[6];
    case 7: return q / ten_power[7];
    case 8: return q / ten_power[8];
    case 9: return q / ten_power[9];
    case 10: return q / ten_power[10];
    case 11: return q / ten_power[11];
    case 12: return q / ten_power[12];
    case 13: return q / ten_power[13];
    case 14: return q / ten_power[14];
    case 15: return q / ten_power[15];
    default: return q / ten_power[16];
  }
}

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
// Inline, as every printed real is cut once.
inline RoundedDigits round_digits(SixteenDigits d, long long keep) noexcept {
  RoundedDigits out;
  if (d.n == 0 || keep < 0) return out;  // zero, or every digit below the first cut place
  out.q = d.n;
  out.count = DecimalDigits::max_digits;
  out.exponent = d.exponent;
  if (keep >= DecimalDigits::max_digits) return out;  // every digit beyond the 16 is 0
  // Half up on the cut digits: the first of them is 5 or more exactly when
  // what is cut is at least half a unit of the last kept place.
  // The cut often varies from value to value (with f, by the exponent):
  // one divide costs less there than a mispredicted jump to a constant's.
  const int cut = DecimalDigits::max_digits - static_cast<int>(keep);
  const std::uint64_t whole = d.n / ten_power[cut];
  const std::uint64_t rest = d.n - whole * ten_power[cut];
  out.q = whole + (rest >= ten_power[cut] / 2 ? 1 : 0);
  out.count = static_cast<int>(keep);
  if (out.q == ten_power[out.count]) {  // 9.99..95 became 10.00..0: one digit 1, one place higher
    out.q = 1;
    out.count = 1;
    ++out.exponent;
  }
  if (out.q == 0) out = RoundedDigits{};
  return out;
}

// The same digits as text, trailing zeros dropped.
DecimalDigits rounded(SixteenDigits d, long long keep) noexcept;

// The first 16 significant digits of |v| (v finite), trailing zeros dropped.
DecimalDigits to_decimal(double v) noexcept;

// rounded() for digits already held in a DecimalDigits.
void round_half_up(DecimalDigits& d, long long keep) noexcept;

}  // namespace console::detail

#endif  // CONSOLE_DECIMAL_H
