// Engineering notation: the exponent comes down to a multiple of 3 and the
// mantissa goes up by tens, each step rounded to the value's own precision.
#include "valueio/engineering.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "console/print.h"
#include "valueio/decimals.h"
#include "valueio/kind.h"

namespace valueio {
namespace {

// 10^308 is the largest power of ten a double holds.
constexpr int largest_power = 308;

// |x| * 10^-exponent, a product with the negative power. Below 1e-308 (the
// subnormal doubles) that power is beyond the double range, so the product
// is taken in two finite steps instead.
double scale(double magnitude, int exponent) noexcept {
  if (-exponent <= largest_power) return magnitude * std::pow(10.0, -exponent);
  return magnitude * 1e300 * std::pow(10.0, -exponent - 300);
}

float round_to(float, double v) noexcept { return narrow_to_float(v); }
double round_to(double, double v) noexcept { return v; }

template <typename Real>
std::size_t write(char* dst, std::size_t cap, Real x, console::Span* mantissa_span) noexcept {
  constexpr bool single = std::is_same<Real, float>::value;

  if (!std::isfinite(x)) {
    const std::size_t n = console::format(dst, cap, single ? "%f" : "%lf",
                                          static_cast<double>(x));
    const std::size_t len = n < cap ? n : cap - 1;
    *mantissa_span = {0, len};
    return len;
  }

  std::int16_t exponent = 0;
  Real mantissa = 0;  // zero has no exponent of its own: it shows as 0 E0
  if (x != 0) {
    const double magnitude = std::fabs(static_cast<double>(x));
    // floor(log10) of a finite non-zero double lies in [-324, 308].
    exponent = static_cast<std::int16_t>(std::floor(std::log10(magnitude)));
    mantissa = round_to(Real{}, scale(magnitude, exponent));
    // The mantissa starts near [1, 10) and only grows, so this ends within
    // three steps (four when rounding left it just below 1).
    while (!(exponent % 3 == 0 && mantissa >= 1)) {
      mantissa = static_cast<Real>(mantissa * static_cast<Real>(10));
      exponent = static_cast<std::int16_t>(exponent - 1);
    }
    if (x < 0) mantissa = -mantissa;
  }

  // "%.<decimals>f" or "%.<decimals>lf"; ndec gives 0 to 10 decimals.
  const int decimals = fewest_decimals(static_cast<double>(mantissa), single, 'f');
  char format[real_format_size];
  make_real_format(format, decimals, !single, 'f');

  std::size_t len = console::format(dst, cap, format, static_cast<double>(mantissa));
  if (len >= cap) len = cap - 1;
  *mantissa_span = {0, len};

  // " E" and the exponent: at most 8 characters with the NUL.
  char tail[8] = {' ', 'E'};
  const auto end = std::to_chars(tail + 2, tail + sizeof tail - 1, exponent).ptr;
  *end = '\0';
  const std::size_t tail_len = static_cast<std::size_t>(end - tail);
  if (len + tail_len < cap) {
    std::memcpy(dst + len, tail, tail_len + 1);
    len += tail_len;
  }
  return len;
}

}  // namespace

std::size_t engineering_text(char* dst, std::size_t cap, const void* value,
                             bool single, console::Span* mantissa) noexcept {
  if (single) return write(dst, cap, load<float>(value), mantissa);
  return write(dst, cap, load<double>(value), mantissa);
}

}  // namespace valueio
