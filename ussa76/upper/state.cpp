// The upper atmosphere's State: kinetic temperature and the six species'
// number densities from the integration's tables, every total from the
// species (N = sum n_i, M = sum n_i·M_i / N, rho = sum n_i·M_i / N_A,
// P = N·k·T), and TM = T·M0/M for information.
#include "ussa76/upper/state.h"

#include "ussa76/altitude.h"
#include "ussa76/constants.h"
#include "ussa76/state_builder.h"

namespace ussa76::detail::upper {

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
  const StateBasis basis{z,
                         h,
                         air.temperature,
                         air.temperature * M0 / totals.molar_mass,
                         totals.pressure,
                         totals.density,
                         gravity_at(z),
                         totals.molar_mass,
                         totals.number_density};
  return make_state(basis, no_transport, air.n);
}

}  // namespace ussa76::detail::upper
