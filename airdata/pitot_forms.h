// The pitot relation's formulas, one element at a time, inline and without
// branches (each choice a select), so that the single call (pitot.cpp) and
// the loops over arrays (airspeeds_batch.cpp) compute the same operations
// in the same order, and a loop over them vectorises. pitot.cpp explains
// the forms and makes the inverses' start tables. Internal to the library.
#ifndef AIRDATA_PITOT_FORMS_H
#define AIRDATA_PITOT_FORMS_H

#include <cmath>
#include <cstdint>

#include "airdata/pitot.h"

// Inlined at every call, also where a function has several callers, which
// the compiler would not do by itself: a few operations on the hottest path
// of an airspeed, and a loop over arrays vectorises only what it inlines.
#if defined(__GNUC__)
#define AIRDATA_FORM inline __attribute__((always_inline))
#else
#define AIRDATA_FORM inline
#endif

namespace airdata::detail {

// Both inverses start from a cubic Hermite interpolation of a smooth
// function y(c) tabulated at c_k = k·step, k = 0..start_nodes, the last node
// at Mach 1.
constexpr int start_nodes = 64;

// The nodes as columns, which a vector loop gathers from.
struct StartTable {
  double step;                     // between the nodes' c
  double per_step;                 // 1/step
  double y[start_nodes + 1];       // the function at c_k
  double slope[start_nodes + 1];   // dy/dc there
};

// The tables of x(f)/f below Mach 1 and of w(c) above it, made once,
// thread-safely, on first use (pitot.cpp).
const StartTable& subsonic_table() noexcept;
const StartTable& supersonic_table() noexcept;

AIRDATA_FORM double interpolate(const StartTable& t, double c) noexcept {
  double x = c * t.per_step;
  x = x < 0.0 ? 0.0 : (x > start_nodes ? static_cast<double>(start_nodes) : x);
  int k = static_cast<int>(x);
  if (k > start_nodes - 1) k = start_nodes - 1;
  const double s = x - k;
  // Gathers take 64-bit indices.
  const std::uint64_t a = static_cast<std::uint64_t>(k);
  const std::uint64_t b = a + 1;
  const double one_s = 1.0 - s;
  return (1.0 + 2.0 * s) * (one_s * one_s) * t.y[a] + s * (one_s * one_s) * t.step * t.slope[a] +
         (s * s) * (3.0 - 2.0 * s) * t.y[b] - (s * s) * one_s * t.step * t.slope[b];
}

// --- Below Mach 1 ---------------------------------------------------------

// g(x) = (1 + x)^3.5 - 1 in the factorised form, given s = sqrt(1 + x).
AIRDATA_FORM double subsonic_form(double x, double s) noexcept {
  return x * (3.0 + x * (3.0 + x)) * s + x / (1.0 + s);
}
// g'(x) = 3.5·(1 + x)^2.5, given s.
AIRDATA_FORM double subsonic_slope(double x, double s) noexcept {
  const double e = 1.0 + x;
  return 3.5 * (e * e) * s;
}

AIRDATA_FORM double subsonic_ratio(double mach) noexcept {
  const double x = 0.2 * mach * mach;
  return subsonic_form(x, std::sqrt(1.0 + x));
}

// `table` is subsonic_table().
AIRDATA_FORM double subsonic_mach(const StartTable& table, double ratio) noexcept {
  double x = ratio * interpolate(table, ratio);
  // One Newton step on g(x) = f, its two quotients (x/(1 + s) inside g and
  // the residual over g') taken as one: (g - f)/g' = r/((1 + s)·g') with
  // r = (g - f)·(1 + s) = (x·(3 + 3x + x²)·s - f)·(1 + s) + x.
  const double s = std::sqrt(1.0 + x);
  const double r = (x * (3.0 + x * (3.0 + x)) * s - ratio) * (1.0 + s) + x;
  x -= r / ((1.0 + s) * subsonic_slope(x, s));
  // The subsonic branch ends at Mach 1.
  const double mach = std::sqrt(5.0 * x);
  return mach < 1.0 ? mach : 1.0;
}

// --- Above Mach 1 ---------------------------------------------------------

AIRDATA_FORM double supersonic_ratio(double mach) noexcept {
  // q = 6·M²/(7·M² - 1) written so that no huge M overflows on the way (7·M²
  // would, long before M² does); at Mach 1 it is 6/6 = 1 exactly. A Mach
  // whose square overflows gives an infinite ratio.
  const double m2 = mach * mach;
  const double q = 6.0 / (7.0 - 1.0 / m2);
  const double growth = m2 * (q * q * std::sqrt(q)) - 1.0;
  return sonic_impact_ratio + (1.0 + sonic_impact_ratio) * (growth < 0.0 ? 0.0 : growth);
}

// `table` is supersonic_table().
AIRDATA_FORM double supersonic_mach(const StartTable& table, double ratio) noexcept {
  const double c = large_mach_constant / (7.0 * (1.0 + ratio));
  double w = interpolate(table, c);
  // One Newton step on Q(w) = w²(1 - w)^5 - c².
  const double e = 1.0 - w;
  const double e4 = (e * e) * (e * e);
  const double q = w * w * (e4 * e) - c * c;
  const double dq = w * e4 * (2.0 - 7.0 * w);
  w -= q / dq;
  // The supersonic branch starts at Mach 1, w = 1/7.
  const double u = 1.0 / (7.0 * w);
  return u > 1.0 ? std::sqrt(u) : 1.0;
}

}  // namespace airdata::detail

#endif  // AIRDATA_PITOT_FORMS_H
