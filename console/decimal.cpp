#include "console/decimal.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace console::detail {
namespace {

void drop_trailing_zeros(Decimal& d) noexcept {
  while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
  if (d.count == 0) d.exponent = 0;
}

// The general path: std::to_chars in scientific notation with 15 decimals
// gives exactly 16 significant digits, correctly rounded:
// "d.ddddddddddddddde+XXX". 32 bytes hold the longest.
Decimal digits_by_to_chars(double magnitude) noexcept {
  char text[32];
  const auto res = std::to_chars(text, text + sizeof text, magnitude,
                                 std::chars_format::scientific, Decimal::kDigits - 1);
  Decimal d;
  const char* p = text;
  d.digits[0] = *p++;
  ++p;  // the point
  for (int k = 1; k < Decimal::kDigits; ++k) d.digits[k] = *p++;
  ++p;  // 'e'
  const bool negative = (*p++ == '-');
  int e = 0;
  std::from_chars(p, res.ptr, e);
  d.exponent = negative ? -e : e;
  d.count = Decimal::kDigits;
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

constexpr std::uint64_t kTen15 = 1000000000000000ULL;
constexpr std::uint64_t kTen16 = 10000000000000000ULL;
constexpr int kMaxFivePower = 27;

constexpr std::uint64_t five_power(int p) noexcept {
  std::uint64_t v = 1;
  for (int k = 0; k < p; ++k) v *= 5;
  return v;
}

constexpr std::uint64_t kFive[] = {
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
  const uint128 product = static_cast<uint128>(m) * kFive[p];
  const int shift = -(q + p);
  if (shift <= 0) return {product << -shift, false, false};
  const uint128 whole = product >> shift;
  const uint128 rest = product - (whole << shift);
  const uint128 half = static_cast<uint128>(1) << (shift - 1);
  return {whole, rest > half, rest == half};
}

bool digits_fast(double magnitude, Decimal& d) noexcept {
  std::uint64_t bits;
  std::memcpy(&bits, &magnitude, sizeof bits);
  const int biased = static_cast<int>(bits >> 52);
  if (biased == 0 || magnitude < 1e-12 || magnitude >= 1e16) return false;
  const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  const int q = biased - 1075;

  // 2^b <= x < 2^(b+1) gives E = floor(b * log10 2) or one more;
  // 78913 / 2^18 is log10 2 closely enough for every b in range.
  const int b = q + 52;
  int e10 = (b * 78913) >> 18;
  if (15 - e10 > kMaxFivePower) return false;
  Scaled s = scale(m, q, 15 - e10);
  if (s.whole >= kTen16) {
    ++e10;
    if (15 - e10 < 0) return false;
    s = scale(m, q, 15 - e10);
  }

  std::uint64_t n = static_cast<std::uint64_t>(s.whole);
  if (s.above_half || (s.half && (n & 1) != 0)) ++n;
  if (n == kTen16) {  // 9999999999999999.5 and the like
    n = kTen15;
    ++e10;
  }
  std::to_chars(d.digits, d.digits + Decimal::kDigits, n);
  d.exponent = e10;
  d.count = Decimal::kDigits;
  return true;
}

}  // namespace

Decimal to_decimal(double v) noexcept {
  const double magnitude = std::fabs(v);
  Decimal d;
  if (!digits_fast(magnitude, d)) d = digits_by_to_chars(magnitude);
  drop_trailing_zeros(d);
  return d;
}

void round_half_up(Decimal& d, long long keep) noexcept {
  if (d.count == 0 || keep >= d.count) return;
  if (keep < 0) {  // every held digit lies below the first cut place
    d.count = 0;
    d.exponent = 0;
    return;
  }
  const bool up = d.digits[keep] >= '5';
  d.count = static_cast<int>(keep);
  if (up) {
    int k = d.count - 1;
    while (k >= 0 && d.digits[k] == '9') d.digits[k--] = '0';
    if (k >= 0) {
      ++d.digits[k];
    } else {  // 9.99..95 became 10.00..0: one digit 1, one place higher
      d.digits[0] = '1';
      d.count = 1;
      ++d.exponent;
    }
  }
  drop_trailing_zeros(d);
}

}  // namespace console::detail
