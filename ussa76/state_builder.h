// How the library builds a State, in both atmospheres and for a failed
// call. Internal to the library.
#ifndef USSA76_STATE_BUILDER_H
#define USSA76_STATE_BUILDER_H

#include <cstddef>
#include <cstring>

#include "ussa76/derived.h"
#include "ussa76/upper/air.h"
#include "ussa76/ussa76.h"

namespace ussa76::detail {

// What an atmosphere works out for itself at one altitude; the kinetic
// quantities follow from these.
struct StateBasis {
  double geometric_altitude;     // Z, m
  double geopotential_altitude;  // H, m'
  double temperature;            // T, K, kinetic
  double molecular_temperature;  // TM, K
  double pressure;               // Pa
  double density;                // kg/m^3
  double gravity;                // m/s^2
  double molar_mass;             // kg/kmol
  double number_density;         // 1/m^3
};

// The transport quantities and species densities where the standard
// defines none: above 86 km, and below it.
constexpr TransportQuantities no_transport = {State::nan, State::nan, State::nan, State::nan};
constexpr double no_species[upper::species_count] = {State::nan, State::nan, State::nan,
                                                     State::nan, State::nan, State::nan};

// The bytes before the first quantity (the status and the padding after it)
// are cleared, so that equal States are equal to the byte.
inline void clear_padding(State& s) noexcept {
  std::memset(static_cast<void*>(&s), 0, offsetof(State, geometric_altitude));
}

// A state with this status and every quantity NaN.
inline State unavailable(Status status) noexcept {
  State s{};
  clear_padding(s);
  s.status = status;
  return s;
}

// The State of status ok from what the atmosphere gives: `basis`,
// `transport` (or no_transport) and the species' number densities in
// upper::Species order (or no_species). Every member is given at once, so
// the State is built in place with each quantity stored once: a call costs
// little more than those stores and the kinetic quantities' few divisions
// and square roots.
inline State make_state(const StateBasis& basis, const TransportQuantities& transport,
                        const double (&species)[upper::species_count]) noexcept {
  const KineticQuantities kinetic =
      kinetic_quantities(basis.temperature, basis.molar_mass, basis.density,
                         basis.number_density, basis.gravity);
  State s{Status::ok,
          basis.geometric_altitude,
          basis.geopotential_altitude,
          basis.temperature,
          basis.molecular_temperature,
          basis.pressure,
          basis.density,
          basis.gravity,
          basis.molar_mass,
          kinetic.scale_height,
          kinetic.specific_weight,
          basis.number_density,
          kinetic.mean_particle_speed,
          kinetic.collision_frequency,
          kinetic.mean_free_path,
          transport.speed_of_sound,
          transport.dynamic_viscosity,
          transport.kinematic_viscosity,
          transport.thermal_conductivity,
          species[upper::N2],
          species[upper::O],
          species[upper::O2],
          species[upper::Ar],
          species[upper::He],
          species[upper::H]};
  clear_padding(s);
  s.status = Status::ok;
  return s;
}

}  // namespace ussa76::detail

#endif  // USSA76_STATE_BUILDER_H
