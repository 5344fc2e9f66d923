// The upper atmosphere's State: kinetic temperature and the six species'
// number densities from the integration's tables, every total from the
// species (N = sum n_i, M = sum n_i·M_i / N, rho = sum n_i·M_i / N_A,
// P = N·k·T), and TM = T·M0/M for information.
#include <cmath>
#include <limits>

#include "ussa76/altitude.h"
#include "ussa76/constants.h"
#include "ussa76/derived.h"
#include "ussa76/states.h"

namespace ussa76::detail {

UpperTotals upper_totals(const UpperAir& air) noexcept {
  double number = 0.0;
  double mass = 0.0;  // sum n_i·M_i, kg/kmol per m^3
  for (int i = 0; i < species_count; ++i) {
    number += air.n[i];
    mass += air.n[i] * species_molar_mass[i];
  }
  UpperTotals t{};
  t.number_density = number;
  t.molar_mass = mass / number;
  t.density = mass / avogadro;
  t.pressure = number * boltzmann * air.temperature;
  return t;
}

State upper_state(double z, double h) noexcept { return upper_state(z, h, upper_air(z)); }

State upper_state(double z, double h, const UpperAir& air) noexcept {
  const UpperTotals totals = upper_totals(air);
  State s;
  s.geometric_altitude = z;
  s.geopotential_altitude = h;
  s.temperature = air.temperature;
  s.molar_mass = totals.molar_mass;
  s.molecular_temperature = air.temperature * M0 / totals.molar_mass;
  s.pressure = totals.pressure;
  s.density = totals.density;
  s.number_density = totals.number_density;
  s.gravity = gravity_at(z);
  fill_kinetic_quantities(s);
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  s.speed_of_sound = s.dynamic_viscosity = s.kinematic_viscosity = s.thermal_conductivity = nan;
  s.n_N2 = air.n[N2];
  s.n_O = air.n[O];
  s.n_O2 = air.n[O2];
  s.n_Ar = air.n[Ar];
  s.n_He = air.n[He];
  s.n_H = air.n[H];
  s.status = Status::ok;
  return s;
}

}  // namespace ussa76::detail
