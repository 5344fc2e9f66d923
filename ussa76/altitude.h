// Geometric and geopotential altitude, and the gravity law, on the
// standard's effective earth radius r0.
#ifndef USSA76_ALTITUDE_H
#define USSA76_ALTITUDE_H

#include "ussa76/constants.h"

namespace ussa76::detail {

// H = r0·Z/(r0 + Z), geopotential metres.
constexpr double geopotential_from_geometric(double z) noexcept { return r0 * z / (r0 + z); }

// Z = r0·H/(r0 − H), metres; only meaningful for H < r0.
inline double geometric_from_geopotential(double h) noexcept { return r0 * h / (r0 - h); }

// g(Z) = g0·(r0/(r0 + Z))^2, m/s^2.
inline double gravity_at(double z) noexcept {
  const double ratio = r0 / (r0 + z);
  return g0 * (ratio * ratio);
}

}  // namespace ussa76::detail

#endif  // USSA76_ALTITUDE_H
