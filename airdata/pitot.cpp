// f(M) = q_c/p and its inverse.
//
// Below Mach 1, f(M) = (1 + 0.2·M²)^3.5 - 1. At low speed that is a small
// difference of numbers near 1, and it is never formed: with x = 0.2·M² and
// s = sqrt(1 + x), (1 + x)^3.5 = (1 + x)³·s, so
//   f = ((1 + x)³ - 1)·s + (s - 1) = x·(3 + 3x + x²)·s + x/(1 + s),
// (1 + x)³ - 1 expanded exactly and s - 1 written x/(1 + s). Every step is
// a product, quotient or sum of positive numbers, so each adds at most a
// rounding to the relative error and nothing cancels: f keeps its digits
// however slow the flight (1 m/s at 80 km is M ≈ 0.003, x ≈ 2e-6), as
// expm1(3.5·log1p(x)) would, for one square root and one division. At
// Mach 1 it gives f(1) = sonic_impact_ratio to the bit.
//
// Its inverse solves g(x) = f for x = M²/5, g the form above. x(f)/f is
// smooth on 0..f(1), falling from 1/3.5 at f = 0 (g = 3.5x + 4.375x² + ...,
// so its slope there is -5/49) to 0.224 at Mach 1. A cubic Hermite
// interpolation of x(f)/f between 64 nodes (their x solved to the last bit
// once, their slopes d(x/f)/df = (f/g'(x) - x)/f² exact) starts within
// 3e-10 relative of the root at any f, the smallest too; one Newton step on
// g, with g'(x) = 3.5·(1 + x)²·s, squares that away. The step's residual
// g(x) - f is a difference of near numbers, but it only makes the
// correction: its error, a few roundings of f, moves x by a few roundings
// of x. Then M = sqrt(5x), to within about 3 roundings of the exact
// inverse of the given f. A call costs the interpolation, two square roots
// and one division: no exponential, no loop.
//
// Above Mach 1, f(M) = (1.2·M²)^3.5·(6/(7·M² - 1))^2.5 - 1. With
// q = 6·M²/(7·M² - 1), which falls from 1 at Mach 1 to 6/7, it is
//   1 + f = (1 + f(1))·M²·q^2.5,   q^2.5 = q²·sqrt(q),
// so a call needs one square root and no exponential. It is written
// f = f(1) + (1 + f(1))·(M²·q^2.5 - 1) with the bracket never below 0: at
// Mach 1 that is f(1) to the bit, and f never falls as Mach 1 is crossed.
//
// Its inverse: with A = (1 + f)/K, K = (1 + f(1))·(6/7)^2.5, the root
// u = M² of u = A·(1 - 1/(7u))^2.5 is 1/(7w), where w solves
//   w·(1 - w)^2.5 = c,   c = 1/(7A),
// w running from 1/7 at Mach 1 (c = (6/7)^2.5/7) down to 0 as the Mach
// number grows. Squared, that is the polynomial Q(w) = w²(1 - w)^5 - c² = 0,
// increasing on 0..2/7. A cubic Hermite interpolation of w(c) between 64
// nodes (their w solved to the last bit once, their slopes dw/dc =
// 1/((1 - w)^1.5·(1 - 3.5w)) exact) starts within 1e-8 of the root; one
// Newton step on Q squares that away. A call costs the interpolation, one
// division for the step and the square root of u: no exponential, no loop.
#include "airdata/pitot.h"

#include <cmath>

#include "airdata/pitot_forms.h"

namespace airdata::detail {
namespace {

// The nodes of y(f) = x(f)/f on 0..f(1).
StartTable make_subsonic_table() noexcept {
  StartTable t{};
  t.step = sonic_impact_ratio / start_nodes;
  t.per_step = start_nodes / sonic_impact_ratio;
  t.y[0] = 1.0 / 3.5;
  t.slope[0] = -5.0 / 49.0;
  double x = 0.0;
  for (int k = 1; k <= start_nodes; ++k) {
    const double f = t.step * k;
    // Newton's method from the node below, to the last bit (g is convex
    // and increasing, so after the first step the steps only fall short).
    for (int i = 0; i < 60; ++i) {
      const double s = std::sqrt(1.0 + x);
      const double dx = (subsonic_form(x, s) - f) / subsonic_slope(x, s);
      x -= dx;
      if (std::fabs(dx) <= 1e-17 * x) break;
    }
    const double slope = subsonic_slope(x, std::sqrt(1.0 + x));
    t.y[k] = x / f;
    t.slope[k] = (f / slope - x) / (f * f);
  }
  return t;
}


// --- Above Mach 1 ---------------------------------------------------------

// c = w·(1 - w)^2.5 and its derivative (1 - w)^1.5·(1 - 3.5w).
double c_of(double w) noexcept {
  const double e = 1.0 - w;
  return w * (e * e * std::sqrt(e));
}
double dc_dw(double w) noexcept {
  const double e = 1.0 - w;
  return e * std::sqrt(e) * (1.0 - 3.5 * w);
}

// The nodes of w(c) on 0..c at Mach 1.
StartTable make_supersonic_table() noexcept {
  StartTable t{};
  const double sonic_c = (large_mach_constant / (1.0 + sonic_impact_ratio)) / 7.0;  // (6/7)^2.5/7
  t.step = sonic_c / start_nodes;
  t.per_step = start_nodes / sonic_c;
  t.y[0] = 0.0;
  t.slope[0] = 1.0;
  double w = 0.0;
  for (int k = 1; k <= start_nodes; ++k) {
    const double c = t.step * k;
    // Newton's method from the node below, to the last bit (c rises with
    // w on 0..2/7 and is concave there, so the steps never pass the root).
    for (int i = 0; i < 60; ++i) {
      const double dw = (c_of(w) - c) / dc_dw(w);
      w -= dw;
      if (std::fabs(dw) <= 1e-17) break;
    }
    t.y[k] = w;
    t.slope[k] = 1.0 / dc_dw(w);
  }
  return t;
}


}  // namespace

const StartTable& subsonic_table() noexcept {
  // Made once, thread-safely, on first use; never changed after.
  static const StartTable t = make_subsonic_table();
  return t;
}

const StartTable& supersonic_table() noexcept {
  // Made once, thread-safely, on first use; never changed after.
  static const StartTable t = make_supersonic_table();
  return t;
}

double impact_ratio(double mach) noexcept {
  if (mach <= 1.0) return subsonic_ratio(mach);
  return supersonic_ratio(mach);
}

double mach_of_impact_ratio(double ratio) noexcept {
  if (ratio <= sonic_impact_ratio) return subsonic_mach(subsonic_table(), ratio);
  return supersonic_mach(supersonic_table(), ratio);
}

}  // namespace airdata::detail
