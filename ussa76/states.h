// How the public functions build a State: one builder per atmosphere and
// the all-NaN state of a failed call. Internal to the library.
#ifndef USSA76_STATES_H
#define USSA76_STATES_H

#include "ussa76/upper_air.h"
#include "ussa76/ussa76.h"

namespace ussa76::detail {

// A state with this status and every quantity NaN.
State unavailable(Status status) noexcept;

// The lower atmosphere at geometric z (below 86 km, or exactly 86 km for the
// lower side's limit) and its geopotential h, the temperature shifted by
// `temperature_offset` K. invalid_offset if the shifted temperature is not
// positive.
State lower_state(double z, double h, double temperature_offset) noexcept;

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

}  // namespace ussa76::detail

#endif  // USSA76_STATES_H
