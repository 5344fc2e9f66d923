// f(M) = q_c/p and its inverse.
//
// Below Mach 1, f(M) = (1 + 0.2·M²)^3.5 - 1. At low speed that is a small
// difference of numbers near 1, so it is computed as
// expm1(3.5·log1p(0.2·M²)), and its inverse as
// M² = 5·expm1(log1p(f)/3.5): no digit is lost however slow the flight.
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

double supersonic_ratio(double mach) noexcept {
  // q = 6·M²/(7·M² - 1) written so that no huge M overflows on the way (7·M²
  // would, long before M² does); at Mach 1 it is 6/6 = 1 exactly. A Mach
  // whose square overflows gives an infinite ratio.
  const double m2 = mach * mach;
  const double q = 6.0 / (7.0 - 1.0 / m2);
  const double growth = m2 * (q * q * std::sqrt(q)) - 1.0;
  return sonic_impact_ratio + (1.0 + sonic_impact_ratio) * (growth < 0.0 ? 0.0 : growth);
}

// The nodes of w(c): c_k = k·step for k = 0..start_nodes, the last at Mach 1.
constexpr int start_nodes = 64;

struct StartNode {
  double w;      // the root at c_k
  double slope;  // dw/dc there
};
struct StartTable {
  double step;         // between the nodes' c
  double per_step;     // 1/step
  StartNode node[start_nodes + 1];
};

// c = w·(1 - w)^2.5 and its derivative (1 - w)^1.5·(1 - 3.5w).
double c_of(double w) noexcept {
  const double e = 1.0 - w;
  return w * (e * e * std::sqrt(e));
}
double dc_dw(double w) noexcept {
  const double e = 1.0 - w;
  return e * std::sqrt(e) * (1.0 - 3.5 * w);
}

StartTable make_start_table() noexcept {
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

const StartTable& start_table() noexcept {
  // Made once, thread-safely, on first use; never changed after.
  static const StartTable t = make_start_table();
  return t;
}

double supersonic_mach(double ratio) noexcept {
  const double c = large_mach_constant / (7.0 * (1.0 + ratio));
  const StartTable& t = start_table();
  double x = c * t.per_step;
  x = x < 0.0 ? 0.0 : (x > start_nodes ? static_cast<double>(start_nodes) : x);
  int k = static_cast<int>(x);
  if (k > start_nodes - 1) k = start_nodes - 1;
  const double s = x - k;
  const StartNode& a = t.node[k];
  const StartNode& b = t.node[k + 1];
  const double one_s = 1.0 - s;
  double w = (1.0 + 2.0 * s) * (one_s * one_s) * a.w + s * (one_s * one_s) * t.step * a.slope +
             (s * s) * (3.0 - 2.0 * s) * b.w - (s * s) * one_s * t.step * b.slope;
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
  if (mach <= 1.0) return std::expm1(3.5 * std::log1p(0.2 * mach * mach));
  return supersonic_ratio(mach);
}

double mach_of_impact_ratio(double ratio) noexcept {
  if (ratio <= sonic_impact_ratio) return std::sqrt(5.0 * std::expm1(std::log1p(ratio) / 3.5));
  return supersonic_mach(ratio);
}

}  // namespace airdata::detail
