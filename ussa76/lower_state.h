// The lower atmosphere's State, -5 km to 86 km geometric. Internal to the
// library.
#ifndef USSA76_LOWER_STATE_H
#define USSA76_LOWER_STATE_H

#include "ussa76/lower_atmosphere.h"
#include "ussa76/ussa76.h"

namespace ussa76::detail {

// The lower atmosphere at geometric z (below 86 km, or exactly 86 km for the
// lower side's limit) and its geopotential h, the temperature shifted by
// `temperature_offset` K; the species' number densities are NaN.
// invalid_offset if the shifted temperature is not positive.
State lower_state(double z, double h, double temperature_offset) noexcept;

// The same, without an offset, from the layer formulas' values at that
// altitude however found (an inverse has them at hand).
State lower_state(double z, double h, const LowerAir& air) noexcept;

}  // namespace ussa76::detail

#endif  // USSA76_LOWER_STATE_H
