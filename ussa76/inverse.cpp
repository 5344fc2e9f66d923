// Pressure altitude and density altitude.
//
// Below 86 km each layer's formula inverts in closed form. From 86 km on
// the altitude comes from the inverse tables (upper/inverse_tables.h): a
// binary search over the fast path's intervals and a few steps on one
// cubic, so that a call costs little more than the State it returns.
//
// Pressure and density rise by about 1e-5 at 86 km (the upper atmosphere's
// rounded boundary densities); a value in that sliver is answered from the
// lower atmosphere, just below 86 km: the lowest altitude with that value.
// They rise again at 150 km, where atomic hydrogen starts (0 below): pressure
// by its share of the particles, 7.3e-6, density by 3e-7. A value in that
// step is answered from just below 150 km too.
#include <cmath>

#include "ussa76/altitude.h"
#include "ussa76/constants.h"
#include "ussa76/lower_atmosphere.h"
#include "ussa76/lower_state.h"
#include "ussa76/state_builder.h"
#include "ussa76/upper/inverse_tables.h"
#include "ussa76/ussa76.h"

namespace ussa76 {
namespace {

using detail::upper::Measure;

// The highest geometric altitude of the lower atmosphere: just below 86 km,
// one unit in the last place (2^-36 m between 2^16 and 2^17 m) short of it.
constexpr double lower_top = detail::upper_boundary - 0x1p-36;
static_assert(detail::upper_boundary >= 0x1p16 && detail::upper_boundary < 0x1p17 &&
                  lower_top < detail::upper_boundary,
              "86 km lies where doubles are 2^-36 m apart");

double lower_value(Measure m, double z) noexcept {
  const State s = detail::lower_state(z, detail::geopotential_from_geometric(z), 0.0);
  return m == Measure::pressure ? s.pressure : s.density;
}

// The lower atmosphere's values at its ends, -5 km and its limit at 86 km,
// by measure: made once, so that a call compares with constants.
struct LowerEnds {
  double bottom[detail::upper::measure_count];
  double top[detail::upper::measure_count];
};
const LowerEnds& lower_ends() noexcept {
  static const LowerEnds ends = {
      {lower_value(Measure::pressure, min_altitude), lower_value(Measure::density, min_altitude)},
      {lower_value(Measure::pressure, detail::upper_boundary),
       lower_value(Measure::density, detail::upper_boundary)}};
  return ends;
}

State altitude_of(Measure m, double value) noexcept {
  if (std::isnan(value)) return detail::unavailable(Status::not_a_number);
  if (!(value > 0.0) || std::isinf(value)) return detail::unavailable(Status::out_of_range);
  const LowerEnds& ends = lower_ends();
  const int i = static_cast<int>(m);
  if (value > ends.bottom[i]) return detail::unavailable(Status::out_of_range);
  if (value >= ends.top[i]) {
    const detail::LowerInverse inv = m == Measure::pressure ? detail::lower_of_pressure(value)
                                                            : detail::lower_of_density(value);
    double z = detail::geometric_from_geopotential(inv.geopotential);
    // Rounding may put the answer a hair outside its range.
    z = z < min_altitude ? min_altitude : (z > lower_top ? lower_top : z);
    // The State from the inverse's own temperature and the value asked, not
    // from the layer formulas evaluated again: the pressure is the one asked
    // to the bit (from a density, p = rho·R*·TM/M0), and the call costs one
    // power, not two.
    const double pressure = m == Measure::pressure
                                ? value
                                : value * detail::gas_constant * inv.molecular_temperature / detail::M0;
    const detail::LowerAir air{inv.molecular_temperature, pressure, detail::molar_ratio_at(z)};
    return detail::lower_state(z, detail::geopotential_from_geometric(z), air);
  }
  if (value < detail::upper::inverse_tables().at_top[i]) {
    return detail::unavailable(Status::out_of_range);
  }
  return at_geometric(detail::upper::upper_altitude_of(m, value));
}

}  // namespace

State from_pressure(double pascals) noexcept { return altitude_of(Measure::pressure, pascals); }
State from_density(double kg_per_m3) noexcept { return altitude_of(Measure::density, kg_per_m3); }

}  // namespace ussa76
