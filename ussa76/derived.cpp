// The derived quantities into a State, for the builders that fill one field
// by field.
#include "ussa76/derived.h"

namespace ussa76::detail {

void fill_kinetic_quantities(State& s) noexcept {
  const KineticQuantities k =
      kinetic_quantities(s.temperature, s.molar_mass, s.density, s.number_density, s.gravity);
  s.scale_height = k.scale_height;
  s.specific_weight = k.specific_weight;
  s.mean_particle_speed = k.mean_particle_speed;
  s.collision_frequency = k.collision_frequency;
  s.mean_free_path = k.mean_free_path;
}

void fill_transport_quantities(State& s) noexcept {
  const TransportQuantities q = transport_quantities(s.temperature, s.molar_mass, s.density);
  s.speed_of_sound = q.speed_of_sound;
  s.dynamic_viscosity = q.dynamic_viscosity;
  s.kinematic_viscosity = q.kinematic_viscosity;
  s.thermal_conductivity = q.thermal_conductivity;
}

}  // namespace ussa76::detail
