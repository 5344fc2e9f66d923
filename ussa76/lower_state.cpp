// The lower atmosphere's State in the kinetic convention: T = TM·M/M0 with
// the molecular-weight ratio of 80-86 km, so T and M meet the upper
// atmosphere's at 86 km.
//
// A temperature offset shifts the kinetic temperature by exactly the offset
// (what a thermometer on a hot or cold day reads) and keeps the pressure;
// TM stays T·M0/M, and density, number density and the rest follow from the
// shifted T.
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>

#include "ussa76/altitude.h"
#include "ussa76/constants.h"
#include "ussa76/derived.h"
#include "ussa76/lower_atmosphere.h"
#include "ussa76/states.h"

namespace ussa76::detail {

namespace {

// The State of `air` at z and h, shifted by a valid offset. Every member is
// given at once, so the State is built in place with each quantity stored
// once: a call costs little more than those stores and its few divisions,
// square roots and exponentials.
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
  const double gravity = gravity_at(z);
  const double number_density = avogadro * air.pressure / (gas_constant * temperature);
  const KineticQuantities kinetic =
      kinetic_quantities(temperature, molar_mass, density, number_density, gravity);
  const TransportQuantities transport = transport_quantities(temperature, molar_mass, density);
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  State s{Status::ok,
          z,
          h,
          temperature,
          molecular_temperature,
          air.pressure,
          density,
          gravity,
          molar_mass,
          kinetic.scale_height,
          kinetic.specific_weight,
          number_density,
          kinetic.mean_particle_speed,
          kinetic.collision_frequency,
          kinetic.mean_free_path,
          transport.speed_of_sound,
          transport.dynamic_viscosity,
          transport.kinematic_viscosity,
          transport.thermal_conductivity,
          nan,   // n_N2
          nan,   // n_O
          nan,   // n_O2
          nan,   // n_Ar
          nan,   // n_He
          nan};  // n_H
  // The bytes before the first quantity (the status and the padding after
  // it) are cleared, so that equal States are equal to the byte, as those
  // built field by field are.
  std::memset(static_cast<void*>(&s), 0, offsetof(State, geometric_altitude));
  s.status = Status::ok;
  return s;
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

}  // namespace ussa76::detail
