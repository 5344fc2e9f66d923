// Classical fourth-order Runge-Kutta over the standard's segments, and the
// upper atmosphere from it.
#include "ussa76/upper/integration.h"

#include <algorithm>
#include <cmath>

#include "ussa76/upper/constants.h"
#include "ussa76/upper/temperature.h"

namespace ussa76::detail::upper {

namespace {

// A length that is a whole number of steps up to rounding gets exactly that
// many: the standard's segments are whole multiples of their steps.
constexpr double step_count_slack = 1e-9;

Integrals plus(const Integrals& y, double h, const Integrals& k) noexcept {
  Integrals r;
  for (int i = 0; i < integral_count; ++i) r.v[i] = y.v[i] + h * k.v[i];
  return r;
}

// One classical Runge-Kutta step from a to b, all four stages in the
// regime of the step's midpoint.
void rk4_step(Integrals& y, double a, double b, double t11) noexcept {
  const double h = b - a;
  const double mid = a + 0.5 * h;
  const Regime regime = regime_at(mid);
  const Integrals k1 = integrands(a, y, regime, t11);
  const Integrals k2 = integrands(mid, plus(y, 0.5 * h, k1), regime, t11);
  const Integrals k3 = integrands(mid, plus(y, 0.5 * h, k2), regime, t11);
  const Integrals k4 = integrands(b, plus(y, h, k3), regime, t11);
  for (int i = 0; i < integral_count; ++i)
    y.v[i] = y.v[i] + h / 6.0 * (k1.v[i] + 2.0 * k2.v[i] + 2.0 * k3.v[i] + k4.v[i]);
}

// Equal steps of at most `step` across [from, to], inside one segment.
void advance(Integrals& y, double from, double to, double step,
             double t11) noexcept {
  const double length = to - from;
  const double count = std::max(1.0, std::ceil(length / step - step_count_slack));
  const long steps = static_cast<long>(count);
  const double h = length / count;
  for (long j = 0; j < steps; ++j) {
    const double a = from + static_cast<double>(j) * h;
    const double b = j + 1 == steps ? to : from + static_cast<double>(j + 1) * h;
    rk4_step(y, a, b, t11);
  }
}

}  // namespace

void integrate_between(Integrals& y, double from, double to,
                       double step_scale, double t11) noexcept {
  for (int s = 0; s < segment_count; ++s) {
    const double lo = std::max(segment_bounds[s], from);
    const double hi = std::min(segment_bounds[s + 1], to);
    if (lo < hi) advance(y, lo, hi, segment_steps[s] * step_scale, t11);
  }
}

UpperAir integrate_upper_air(double z, double step_scale) noexcept {
  if (!(z >= upper_boundary && z <= max_altitude) ||
      !(step_scale >= min_step_scale && step_scale <= max_step_scale))
    return unavailable_air;

  const double t11 = upper_temperature(z11).t;
  Integrals y{};
  Integrals at_z{};
  HydrogenTop top{t11, 0.0, 0.0, 1.0};
  // Hydrogen at any altitude from 150 km needs G and F at 500 km, so the
  // integration goes on to 500 km when z lies between.
  if (z <= z11) {
    integrate_between(y, upper_boundary, z, step_scale, t11);
    at_z = y;
    if (z >= z_h) {
      integrate_between(y, z, z11, step_scale, t11);
      top = hydrogen_top(t11, y.v[hydrogen_g], y.v[hydrogen_f]);
    }
  } else {
    integrate_between(y, upper_boundary, z11, step_scale, t11);
    top = hydrogen_top(t11, y.v[hydrogen_g], y.v[hydrogen_f]);
    integrate_between(y, z11, z, step_scale, t11);
    at_z = y;
  }
  return upper_densities(z, upper_temperature(z).t, at_z, top);
}

}  // namespace ussa76::detail::upper
