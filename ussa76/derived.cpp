// The derived quantities, in the standard's formulas. T^1.5 is T·sqrt(T):
// the same number to a unit or so in the last place, at a fraction of the
// cost of pow.
#include "ussa76/derived.h"

#include <cmath>

#include "ussa76/constants.h"

namespace ussa76::detail {
namespace {

// The collision cross-section term of the mean free path, sqrt(2)·pi·sigma^2.
constexpr double collision_area = sqrt2 * pi * sigma * sigma;

// Thermal conductivity's temperature term: 245.4·10^(-12/T), K, taken as
// 245.4·exp(-12·ln 10/T) (exp is cheaper than pow).
constexpr double conductivity_temperature = 245.4;
constexpr double conductivity_exponent = 12.0 * 2.302585092994046;  // K, 12·ln 10

}  // namespace

void fill_kinetic_quantities(State& s) noexcept {
  const double t = s.temperature;
  const double m = s.molar_mass;
  s.scale_height = gas_constant * t / (m * s.gravity);
  s.specific_weight = s.density * s.gravity;
  s.mean_particle_speed = std::sqrt(8.0 * gas_constant * t / (pi * m));
  s.mean_free_path = 1.0 / (collision_area * s.number_density);
  s.collision_frequency = s.mean_particle_speed / s.mean_free_path;
}

void fill_transport_quantities(State& s) noexcept {
  const double t = s.temperature;
  const double t_1_5 = t * std::sqrt(t);
  s.speed_of_sound = std::sqrt(gamma * gas_constant * t / s.molar_mass);
  s.dynamic_viscosity = sutherland_beta * t_1_5 / (t + sutherland_S);
  s.kinematic_viscosity = s.dynamic_viscosity / s.density;
  s.thermal_conductivity =
      conductivity_coefficient * t_1_5 /
      (t + conductivity_temperature * std::exp(-conductivity_exponent / t));
}

}  // namespace ussa76::detail
