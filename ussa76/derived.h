// The quantities derived from temperature, molecular weight, pressure,
// density, number density and gravity: the same formulas in both
// atmospheres, and those the standard defines up to 86 km only. Inline, so
// that a State's builder computes them in registers and stores each once.
// T^1.5 is T·sqrt(T): the same number to a unit or so in the last place, at
// a fraction of the cost of pow.
#ifndef USSA76_DERIVED_H
#define USSA76_DERIVED_H

#include <cmath>

#include "ussa76/constants.h"
#include "ussa76/elementary.h"

namespace ussa76::detail {

// The collision cross-section term of the mean free path, sqrt(2)·pi·sigma^2.
constexpr double collision_area = sqrt2 * pi * sigma * sigma;

// Thermal conductivity's temperature term: 245.4·10^(-12/T), K, taken as
// 245.4·exp(-12·ln 10/T) (exp is cheaper than pow).
constexpr double conductivity_temperature = 245.4;
constexpr double conductivity_exponent = 12.0 * 2.302585092994046;  // K, 12·ln 10

struct KineticQuantities {
  double scale_height;         // Hp, m
  double specific_weight;      // N/m^3
  double mean_particle_speed;  // m/s
  double collision_frequency;  // 1/s
  double mean_free_path;       // m
};

// From temperature t (K), molar mass m (kg/kmol), density (kg/m^3), number
// density (1/m^3) and gravity (m/s^2). R*·T/M is worked out once for the
// scale height and the particle speed; the collision frequency V/L is
// V·sqrt(2)·pi·sigma^2·n, one division fewer on the way to it.
USSA76_ELEMENTARY_INLINE KineticQuantities kinetic_quantities(double t, double m, double density,
                                            double number_density, double gravity) noexcept {
  const double rt_over_m = gas_constant * t / m;
  const double collision_density = collision_area * number_density;
  KineticQuantities k{};
  k.scale_height = rt_over_m / gravity;
  k.specific_weight = density * gravity;
  k.mean_particle_speed = std::sqrt(8.0 / pi * rt_over_m);
  k.mean_free_path = 1.0 / collision_density;
  k.collision_frequency = k.mean_particle_speed * collision_density;
  return k;
}

struct TransportQuantities {
  double speed_of_sound;        // m/s
  double dynamic_viscosity;     // Pa s
  double kinematic_viscosity;   // m^2/s
  double thermal_conductivity;  // W/(m K)
};

// From temperature t (K), molar mass m (kg/kmol) and density (kg/m^3). The
// speed of sound is sqrt(gamma·(R*·T/M)), with the same R*·T/M as the
// kinetic quantities: built together, they divide once.
// `Exp` is elementary::exp for one call; the batch path passes an exp of
// the same bits written without branches.
template <double (*Exp)(double)>
USSA76_ELEMENTARY_INLINE TransportQuantities transport_quantities_with(double t, double m,
                                                                   double density) noexcept {
  const double rt_over_m = gas_constant * t / m;
  const double t_1_5 = t * std::sqrt(t);
  TransportQuantities q{};
  q.speed_of_sound = std::sqrt(gamma * rt_over_m);
  q.dynamic_viscosity = sutherland_beta * t_1_5 / (t + sutherland_S);
  q.kinematic_viscosity = q.dynamic_viscosity / density;
  q.thermal_conductivity =
      conductivity_coefficient * t_1_5 /
      (t + conductivity_temperature * Exp(-conductivity_exponent / t));
  return q;
}

inline TransportQuantities transport_quantities(double t, double m, double density) noexcept {
  return transport_quantities_with<elementary::exp>(t, m, density);
}

}  // namespace ussa76::detail

#endif  // USSA76_DERIVED_H
