// The lower atmosphere's State in the kinetic convention: T = TM·M/M0 with
// the molecular-weight ratio of 80-86 km, so T and M meet the upper
// atmosphere's at 86 km.
//
// A temperature offset shifts the kinetic temperature by exactly the offset
// (what a thermometer on a hot or cold day reads) and keeps the pressure;
// TM stays T·M0/M, and density, number density and the rest follow from the
// shifted T.
#include <cmath>
#include <limits>

#include "ussa76/altitude.h"
#include "ussa76/constants.h"
#include "ussa76/derived.h"
#include "ussa76/lower_atmosphere.h"
#include "ussa76/states.h"

namespace ussa76::detail {

State lower_state(double z, double h, double temperature_offset) noexcept {
  const LowerAir air = lower_air(z, h);
  State s;
  s.geometric_altitude = z;
  s.geopotential_altitude = h;
  s.molar_mass = M0 * air.molar_ratio;
  s.pressure = air.pressure;
  if (temperature_offset == 0.0) {
    s.molecular_temperature = air.molecular_temperature;
    s.temperature = air.molecular_temperature * air.molar_ratio;
    s.density = air.pressure * M0 / (gas_constant * air.molecular_temperature);
  } else {
    s.temperature = air.molecular_temperature * air.molar_ratio + temperature_offset;
    if (!(s.temperature > 0.0)) return unavailable(Status::invalid_offset);
    s.molecular_temperature = s.temperature / air.molar_ratio;
    s.density = air.pressure * s.molar_mass / (gas_constant * s.temperature);
  }
  s.gravity = gravity_at(z);
  s.number_density = avogadro * s.pressure / (gas_constant * s.temperature);
  fill_kinetic_quantities(s);
  fill_transport_quantities(s);
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  s.n_N2 = s.n_O = s.n_O2 = s.n_Ar = s.n_He = s.n_H = nan;
  s.status = Status::ok;
  return s;
}

}  // namespace ussa76::detail
