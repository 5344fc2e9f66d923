#include "console/decimal.h"

#include <charconv>
#include <cmath>

namespace console::detail {
namespace {

void drop_trailing_zeros(Decimal& d) noexcept {
  while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
  if (d.count == 0) d.exponent = 0;
}

}  // namespace

Decimal to_decimal(double v) noexcept {
  // Scientific notation with 15 decimals is exactly 16 significant digits,
  // correctly rounded: "d.ddddddddddddddde+XXX". 32 bytes hold the longest.
  char text[32];
  const auto res = std::to_chars(text, text + sizeof text, std::fabs(v),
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
