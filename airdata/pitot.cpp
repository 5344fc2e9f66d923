// f(M) = q_c/p and its inverse.
//
// Below Mach 1, f(M) = (1 + 0.2·M²)^3.5 - 1. At low speed that is a small
// difference of numbers near 1, so it is computed as
// expm1(3.5·log1p(0.2·M²)), and its inverse as
// M² = 5·expm1(log1p(f)/3.5): no digit is lost however slow the flight.
//
// Above Mach 1, f(M) = (1.2·M²)^3.5·(6/(7·M² - 1))^2.5 - 1. With
// d = M² - 1 = (M - 1)(M + 1) it is
//   expm1(3.5·log1p(0.2·M² + d) - 2.5·log1p(7·d/6)),
// which at M = 1 (d = 0) is the subsonic expression to the bit, so f is
// continuous there in floating point as well as in exact arithmetic.
//
// Its inverse is Newton's method on
//   phi(s) = 3.5·log1p(0.2·M² + d) - 2.5·log1p(7·d/6) - log1p(f),  s = ln M,
// whose slope dphi/ds = (14·M² - 7)/(7·M² - 1) rises from 7/6 at Mach 1 to
// 2: phi is increasing and convex in s, so Newton's steps from a start above
// the root fall monotonically onto it and never pass it. The start
// sqrt((1 + f)/K), K = 1.2^3.5·(6/7)^2.5, is the root of f's large-Mach
// form (1 + f ≈ K·M²) and lies above the root for every f, since
// 1 + f = K·M²·(1 - 1/(7·M²))^-2.5 > K·M².
#include "airdata/pitot.h"

#include <cmath>

namespace airdata::detail {
namespace {

// f at Mach 1, where the two branches meet: 1.2^3.5 - 1.
double sonic_ratio() noexcept { return std::expm1(3.5 * std::log1p(0.2)); }

// K = 1.2^3.5·(6/7)^2.5.
double large_mach_constant() noexcept {
  return std::exp(3.5 * std::log(1.2) + 2.5 * std::log(6.0 / 7.0));
}

// The exponent 3.5·ln(1.2·M²) + 2.5·ln(6/(7·M² - 1)) of 1 + f above Mach 1.
double supersonic_exponent(double mach) noexcept {
  const double d = (mach - 1.0) * (mach + 1.0);
  return 3.5 * std::log1p(0.2 * mach * mach + d) - 2.5 * std::log1p(7.0 * d / 6.0);
}

// Newton's steps stop when one is this small relative to M (a few units in
// the last place: a further step could only move it by rounding), or after
// this many (about five are needed from the start above).
constexpr double step_tolerance = 4.0e-16;
constexpr int step_limit = 40;

}  // namespace

double impact_ratio(double mach) noexcept {
  if (mach <= 1.0) return std::expm1(3.5 * std::log1p(0.2 * mach * mach));
  return std::expm1(supersonic_exponent(mach));
}

double mach_of_impact_ratio(double ratio) noexcept {
  if (ratio <= sonic_ratio()) return std::sqrt(5.0 * std::expm1(std::log1p(ratio) / 3.5));
  const double target = std::log1p(ratio);
  double mach = std::sqrt((1.0 + ratio) / large_mach_constant());
  for (int step = 0; step < step_limit; ++step) {
    const double m2 = mach * mach;
    const double slope = (14.0 * m2 - 7.0) / (7.0 * m2 - 1.0);
    const double ds = (supersonic_exponent(mach) - target) / slope;
    mach *= std::exp(-ds);
    if (std::fabs(ds) <= step_tolerance) break;
  }
  // Rounding can leave the last step a hair below Mach 1 just above the
  // sonic ratio; the supersonic branch starts at 1.
  return mach < 1.0 ? 1.0 : mach;
}

}  // namespace airdata::detail
