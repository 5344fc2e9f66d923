#include "console/decimal.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace console::detail {
namespace {

// The general path: std::to_chars in scientific notation with 15 decimals
// gives exactly 16 significant digits, correctly rounded:
// "d.ddddddddddddddde+XXX". 32 bytes hold the longest.
SixteenDigits digits_by_to_chars(double magnitude) noexcept {
  char text[32];
  const auto res = std::to_chars(text, text + sizeof text, magnitude,
                                 std::chars_format::scientific, DecimalDigits::max_digits - 1);
  SixteenDigits d;
  d.n = static_cast<std::uint64_t>(text[0] - '0');
  for (int k = 2; k < 2 + DecimalDigits::max_digits - 1; ++k) d.n = d.n * 10 + static_cast<std::uint64_t>(text[k] - '0');
  const char* p = text + 2 + DecimalDigits::max_digits - 1 + 1;  // past the 'e'
  const bool negative = (*p++ == '-');
  int e = 0;
  std::from_chars(p, res.ptr, e);
  d.exponent = negative ? -e : e;
  return d;
}

// The fast path, exact for 1e-12 <= x < 1e16, where most printed values lie.
//
// x = m * 2^q with m < 2^53. Its 16 digits are N = round(x * 10^p) with
// p = 15 - E and E = floor(log10 x), so that 10^15 <= N < 10^16. Writing
// 10^p = 5^p * 2^p, x * 10^p = (m * 5^p) * 2^(q + p): for 0 <= p <= 27,
// 5^p < 2^63 and m * 5^p < 2^116 is exact in 128 bits, and the power of two
// is a shift whose dropped bits give the exact remainder. So the rounding
// (to nearest, ties to even, as the general path rounds) is exact.
__extension__ typedef unsigned __int128 uint128;

constexpr int largest_five_power = 27;

constexpr std::uint64_t five_power(int p) noexcept {
  std::uint64_t v = 1;
  for (int k = 0; k < p; ++k) v *= 5;
  return v;
}

constexpr std::uint64_t five_powers[] = {
    five_power(0),  five_power(1),  five_power(2),  five_power(3),  five_power(4),
    five_power(5),  five_power(6),  five_power(7),  five_power(8),  five_power(9),
    five_power(10), five_power(11), five_power(12), five_power(13), five_power(14),
    five_power(15), five_power(16), five_power(17), five_power(18), five_power(19),
    five_power(20), five_power(21), five_power(22), five_power(23), five_power(24),
    five_power(25), five_power(26), five_power(27)};

// floor(x * 10^p) for the exponent guess, with the rounding bits it drops.
struct Scaled {
  uint128 whole;
  bool above_half;  // dropped part > 1/2
  bool half;        // dropped part == 1/2 exactly
};

Scaled scale(std::uint64_t m, int q, int p) noexcept {
  const uint128 product = static_cast<uint128>(m) * five_powers[p];
  const int shift = -(q + p);
  if (shift <= 0) return {product << -shift, false, false};
  const uint128 whole = product >> shift;
  const uint128 rest = product - (whole << shift);
  const uint128 half = static_cast<uint128>(1) << (shift - 1);
  return {whole, rest > half, rest == half};
}

// The fast path's decades, 10^-12 to 10^16, as their nearest doubles.
constexpr int smallest_fast_decade = -12;
constexpr double decade_start[] = {1e-12, 1e-11, 1e-10, 1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3,
                                   1e-2,  1e-1,  1e0,   1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,   1e9,   1e10,  1e11, 1e12, 1e13, 1e14, 1e15, 1e16};
static_assert(sizeof decade_start / sizeof decade_start[0] == 16 - smallest_fast_decade + 1,
              "one entry per decade");

bool digits_fast(double magnitude, SixteenDigits& d) noexcept {
  std::uint64_t bits;
  std::memcpy(&bits, &magnitude, sizeof bits);
  const int biased = static_cast<int>(bits >> 52);
  if (biased == 0 || magnitude < 1e-12 || magnitude >= 1e16) return false;
  const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int q = biased - 1075;

  // 2^b <= x < 2^(b+1) gives E = floor(b * log10 2) or one more;
  // 78913 / 2^18 is log10 2 closely enough for every b in range.
  // The nearest double to the next power of ten then settles it nearly
  // always; the exact test on the scaled value below corrects the rare
  // value that lies between a power of ten and its nearest double.
  const int b = q + 52;
  int e10 = (b * 78913) >> 18;
  if (magnitude >= decade_start[e10 + 1 - smallest_fast_decade]) ++e10;
  if (15 - e10 > largest_five_power || 15 - e10 < 0) return false;
  Scaled s = scale(m, q, 15 - e10);
  if (s.whole >= ten_power[16]) {
    ++e10;
    if (15 - e10 < 0) return false;
    s = scale(m, q, 15 - e10);
  } else if (s.whole < ten_power[15]) {
    --e10;
    if (15 - e10 > largest_five_power) return false;
    s = scale(m, q, 15 - e10);
  }

  std::uint64_t n = static_cast<std::uint64_t>(s.whole);
  if (s.above_half || (s.half && (n & 1) != 0)) ++n;
  if (n == ten_power[16]) {  // 9999999999999999.5 and the like
    n = ten_power[15];
    ++e10;
  }
  d.n = n;
  d.exponent = e10;
  return true;
}

}  // namespace

SixteenDigits sixteen_digits(double v) noexcept {
  const double magnitude = std::fabs(v);
  if (magnitude == 0.0) return SixteenDigits{};
  SixteenDigits d;
  if (!digits_fast(magnitude, d)) d = digits_by_to_chars(magnitude);
  return d;
}

DecimalDigits rounded(SixteenDigits d, long long keep) noexcept {
  const RoundedDigits r = round_digits(d, keep);
  DecimalDigits out;
  if (r.q == 0) return out;
  int count = r.count;
  write_fixed_digits(r.q, count, out.digits);
  while (count > 0 && out.digits[count - 1] == '0') --count;
  out.count = count;
  out.exponent = r.exponent;
  return out;
}

DecimalDigits to_decimal(double v) noexcept { return rounded(sixteen_digits(v), DecimalDigits::max_digits); }

void round_half_up(DecimalDigits& d, long long keep) noexcept {
  if (d.count == 0 || keep >= d.count) return;
  SixteenDigits held;
  for (int k = 0; k < DecimalDigits::max_digits; ++k)
    held.n = held.n * 10 + static_cast<std::uint64_t>(d.at(k) - '0');
  held.exponent = d.exponent;
  d = rounded(held, keep);
}

}  // namespace console::detail
