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

namespace airdata::detail {
namespace {

// Both inverses start from a cubic Hermite interpolation of a smooth
// function y(c) tabulated at c_k = k·step, k = 0..start_nodes, the last node
// at Mach 1.
constexpr int start_nodes = 64;

struct StartNode {
  double y;      // the function at c_k
  double slope;  // dy/dc there
};
struct StartTable {
  double step;         // between the nodes' c
  double per_step;     // 1/step
  StartNode node[start_nodes + 1];
};

// Inlined into both inverses, which the compiler does not do by itself for
// two callers: a few multiplications on the hottest path of an airspeed.
[[gnu::always_inline]] inline double interpolate(const StartTable& t, double c) noexcept {
  double x = c * t.per_step;
  x = x < 0.0 ? 0.0 : (x > start_nodes ? static_cast<double>(start_nodes) : x);
  int k = static_cast<int>(x);
  if (k > start_nodes - 1) k = start_nodes - 1;
  const double s = x - k;
  const StartNode& a = t.node[k];
  const StartNode& b = t.node[k + 1];
  const double one_s = 1.0 - s;
  return (1.0 + 2.0 * s) * (one_s * one_s) * a.y + s * (one_s * one_s) * t.step * a.slope +
         (s * s) * (3.0 - 2.0 * s) * b.y - (s * s) * one_s * t.step * b.slope;
}

// --- Below Mach 1 ---------------------------------------------------------

// g(x) = (1 + x)^3.5 - 1 in the factorised form, given s = sqrt(1 + x).
double subsonic_form(double x, double s) noexcept {
  return x * (3.0 + x * (3.0 + x)) * s + x / (1.0 + s);
}
// g'(x) = 3.5·(1 + x)^2.5, given s.
double subsonic_slope(double x, double s) noexcept {
  const double e = 1.0 + x;
  return 3.5 * (e * e) * s;
}

double subsonic_ratio(double mach) noexcept {
  const double x = 0.2 * mach * mach;
  return subsonic_form(x, std::sqrt(1.0 + x));
}

// The nodes of y(f) = x(f)/f on 0..f(1).
StartTable make_subsonic_table() noexcept {
  StartTable t{};
  t.step = sonic_impact_ratio / start_nodes;
  t.per_step = start_nodes / sonic_impact_ratio;
  t.node[0] = {1.0 / 3.5, -5.0 / 49.0};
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
    t.node[k] = {x / f, (f / slope - x) / (f * f)};
  }
  return t;
}

const StartTable& subsonic_table() noexcept {
  // Made once, thread-safely, on first use; never changed after.
  static const StartTable t = make_subsonic_table();
  return t;
}

double subsonic_mach(double ratio) noexcept {
  double x = ratio * interpolate(subsonic_table(), ratio);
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

double supersonic_ratio(double mach) noexcept {
  // q = 6·M²/(7·M² - 1) written so that no huge M overflows on the way (7·M²
  // would, long before M² does); at Mach 1 it is 6/6 = 1 exactly. A Mach
  // whose square overflows gives an infinite ratio.
  const double m2 = mach * mach;
  const double q = 6.0 / (7.0 - 1.0 / m2);
  const double growth = m2 * (q * q * std::sqrt(q)) - 1.0;
  return sonic_impact_ratio + (1.0 + sonic_impact_ratio) * (growth < 0.0 ? 0.0 : growth);
}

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
  t.node[0] = {0.0, 1.0};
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
    t.node[k] = {w, 1.0 / dc_dw(w)};
  }
  return t;
}

const StartTable& supersonic_table() noexcept {
  // Made once, thread-safely, on first use; never changed after.
  static const StartTable t = make_supersonic_table();
  return t;
}

double supersonic_mach(double ratio) noexcept {
  const double c = large_mach_constant / (7.0 * (1.0 + ratio));
  double w = interpolate(supersonic_table(), c);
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

}  // namespace

double impact_ratio(double mach) noexcept {
  if (mach <= 1.0) return subsonic_ratio(mach);
  return supersonic_ratio(mach);
}

double mach_of_impact_ratio(double ratio) noexcept {
  if (ratio <= sonic_impact_ratio) return subsonic_mach(ratio);
  return supersonic_mach(ratio);
}

}  // namespace airdata::detail
