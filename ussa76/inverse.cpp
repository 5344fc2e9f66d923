// Pressure altitude and density altitude.
//
// Below 86 km each layer's formula inverts in closed form. From 86 km on
// the value is found by a bracketed search on the upper atmosphere's tables:
// the logarithm of pressure and of density is close to linear in altitude,
// so regula falsi with the Illinois safeguard converges in a few steps and
// never leaves the bracket.
//
// Pressure and density rise by about 1e-5 at 86 km (the upper atmosphere's
// rounded boundary densities); a value in that sliver is answered from the
// lower atmosphere, just below 86 km: the lowest altitude with that value.
// They rise again at 150 km, where atomic hydrogen starts (0 below): pressure
// by its share of the particles, 7.3e-6, density by 3e-7. A value in that
// step is answered from just below 150 km too, so the search runs below
// 150 km for every value the atmosphere reaches there.
#include <cmath>

#include "ussa76/altitude.h"
#include "ussa76/constants.h"
#include "ussa76/lower_atmosphere.h"
#include "ussa76/lower_state.h"
#include "ussa76/state_builder.h"
#include "ussa76/upper/constants.h"
#include "ussa76/upper/state.h"
#include "ussa76/ussa76.h"

namespace ussa76 {
namespace {

// The search stops when the bracket is this narrow, m (a hundredth of the
// round trip's 1 cm), or after this many steps (it needs about ten).
constexpr double search_tolerance = 1e-4;
constexpr int search_step_limit = 200;

// The highest geometric altitude of the lower atmosphere: just below 86 km.
double lower_top() noexcept { return std::nextafter(detail::upper_boundary, 0.0); }

enum class Measure { pressure, density };

double lower_value(Measure m, double z) noexcept {
  const State s = detail::lower_state(z, detail::geopotential_from_geometric(z), 0.0);
  return m == Measure::pressure ? s.pressure : s.density;
}

double upper_value(Measure m, double z) noexcept {
  const detail::upper::UpperTotals t = detail::upper::upper_totals(detail::upper::upper_air(z));
  return m == Measure::pressure ? t.pressure : t.density;
}

// The highest altitude without atomic hydrogen: just below 150 km.
double below_hydrogen() noexcept { return std::nextafter(detail::upper::z_h, 0.0); }

// The geometric altitude in lo..hi (within 86..1000 km, no step of the
// atmosphere's values between) where the upper atmosphere's value is
// `target`, which lies between its values at the two ends.
double search_upper(Measure m, double target, double lo, double hi) noexcept {
  const double log_target = std::log(target);
  double a = lo, b = hi;
  double fa = std::log(upper_value(m, a)) - log_target;  // >= 0: falls with altitude
  double fb = std::log(upper_value(m, b)) - log_target;  // <= 0
  int kept = 0;  // which end stayed put last step: -1 a, +1 b
  for (int step = 0; step < search_step_limit && b - a > search_tolerance; ++step) {
    if (!(fa > 0.0)) return a;
    if (!(fb < 0.0)) return b;
    double z = a + (b - a) * (fa / (fa - fb));
    if (!(z > a && z < b)) z = 0.5 * (a + b);  // rounding at a narrow bracket
    const double fz = std::log(upper_value(m, z)) - log_target;
    if (std::isnan(fz)) return z;
    if (fz > 0.0) {
      a = z;
      fa = fz;
      if (kept == -1) fb *= 0.5;
      kept = -1;
    } else {
      b = z;
      fb = fz;
      if (kept == +1) fa *= 0.5;
      kept = +1;
    }
  }
  return fa < -fb ? a : b;
}

State altitude_of(Measure m, double value) noexcept {
  if (std::isnan(value)) return detail::unavailable(Status::not_a_number);
  if (!(value > 0.0) || std::isinf(value)) return detail::unavailable(Status::out_of_range);
  if (value > lower_value(m, min_altitude)) return detail::unavailable(Status::out_of_range);
  if (value >= lower_value(m, detail::upper_boundary)) {
    const double h = m == Measure::pressure ? detail::geopotential_of_pressure(value)
                                            : detail::geopotential_of_density(value);
    double z = detail::geometric_from_geopotential(h);
    // Rounding may put the answer a hair outside its range.
    z = z < min_altitude ? min_altitude : (z > lower_top() ? lower_top() : z);
    return at_geometric(z);
  }
  if (value < upper_value(m, max_altitude)) return detail::unavailable(Status::out_of_range);
  if (value >= upper_value(m, below_hydrogen())) {
    return at_geometric(search_upper(m, value, detail::upper_boundary, below_hydrogen()));
  }
  return at_geometric(search_upper(m, value, detail::upper::z_h, max_altitude));
}

}  // namespace

State from_pressure(double pascals) noexcept { return altitude_of(Measure::pressure, pascals); }
State from_density(double kg_per_m3) noexcept { return altitude_of(Measure::density, kg_per_m3); }

}  // namespace ussa76
