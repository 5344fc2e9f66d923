// The lower atmosphere's State in the kinetic convention: T = TM·M/M0 with
// the molecular-weight ratio of 80-86 km, so T and M meet the upper
// atmosphere's at 86 km.
//
// A temperature offset shifts the kinetic temperature by exactly the offset
// (what a thermometer on a hot or cold day reads) and keeps the pressure;
// TM stays T·M0/M, and density, number density and the rest follow from the
// shifted T.
#include "ussa76/lower_state.h"

#include "ussa76/altitude.h"
#include "ussa76/constants.h"
#include "ussa76/derived.h"
#include "ussa76/lower_atmosphere.h"
#include "ussa76/state_builder.h"

namespace ussa76::detail {
namespace {

// The State of `air` at z and h, shifted by a valid offset.
State lower_state_of(const LowerAir& air, double z, double h, double temperature_offset) noexcept {
  const double molar_mass = M0 * air.molar_ratio;
  double temperature, molecular_temperature, density;
  if (temperature_offset == 0.0) {
    molecular_temperature = air.molecular_temperature;
    temperature = air.molecular_temperature * air.molar_ratio;
    density = air.pressure * M0 / (gas_constant * air.molecular_temperature);
  } else {
    temperature = air.molecular_temperature * air.molar_ratio + temperature_offset;
    molecular_temperature = temperature / air.molar_ratio;
    density = air.pressure * molar_mass / (gas_constant * temperature);
  }
  const double number_density = avogadro * air.pressure / (gas_constant * temperature);
  const StateBasis basis{z,           h,         temperature,    molecular_temperature,
                         air.pressure, density,  gravity_at(z),  molar_mass,
                         number_density};
  return make_state(basis, transport_quantities(temperature, molar_mass, density), no_species);
}

}  // namespace

State lower_state(double z, double h, double temperature_offset) noexcept {
  const LowerAir air = lower_air(z, h);
  if (temperature_offset != 0.0 &&
      !(air.molecular_temperature * air.molar_ratio + temperature_offset > 0.0)) {
    return unavailable(Status::invalid_offset);
  }
  return lower_state_of(air, z, h, temperature_offset);
}

State lower_state(double z, double h, const LowerAir& air) noexcept {
  return lower_state_of(air, z, h, 0.0);
}

}  // namespace ussa76::detail
