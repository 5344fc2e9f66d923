// The upper atmosphere's State: kinetic temperature and the six species'
// number densities, every total from the species. Internal to the library.
#ifndef USSA76_UPPER_STATE_H
#define USSA76_UPPER_STATE_H

#include "ussa76/upper/air.h"
#include "ussa76/ussa76.h"

namespace ussa76::detail::upper {

// The totals of the upper atmosphere's species.
struct UpperTotals {
  double number_density;  // 1/m^3
  double molar_mass;      // kg/kmol
  double density;         // kg/m^3
  double pressure;        // Pa
};
UpperTotals upper_totals(const UpperAir& air) noexcept;

// The upper atmosphere at geometric z (86 km to 1000 km) and its
// geopotential h; speed of sound, viscosities and conductivity are NaN.
State upper_state(double z, double h) noexcept;
// The same from the temperature and species `air` at z, however found.
State upper_state(double z, double h, const UpperAir& air) noexcept;

}  // namespace ussa76::detail::upper

#endif  // USSA76_UPPER_STATE_H
