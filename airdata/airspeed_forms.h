// What the single airspeeds call (airspeeds.cpp) and the loops over arrays
// (airspeeds_batch.cpp) share, so that both compute the same operations on
// the same constants. Internal to the library.
#ifndef AIRDATA_AIRSPEED_FORMS_H
#define AIRDATA_AIRSPEED_FORMS_H

#include <cmath>

#include "airdata/pitot_forms.h"
#include "airdata/standard.h"

namespace airdata::detail {

// a² per kelvin, gamma·R*/M0, m²/(s² K): a product of constants, so that a
// call multiplies instead of dividing.
constexpr double sound_per_kelvin = gamma * gas_constant / M0;

AIRDATA_FORM double speed_of_sound(double temperature) noexcept {
  return std::sqrt(sound_per_kelvin * temperature);
}

// A Mach number found from another speed may come out a few roundings above
// max_mach when that speed belongs to max_mach itself; within this relative
// margin it is max_mach. A Mach given as such is held to max_mach exactly.
constexpr double rounding_margin = 1e-14;
constexpr double max_mach_with_margin = max_mach * (1.0 + rounding_margin);

// An impact ratio q_c/p beyond any within max_mach (f(5) = 31.7; 64 is
// about Mach 7.1).
constexpr double impact_ratio_guard = 64.0;

// q = ½·rho·TAS² = (gamma/2)·p·M².
constexpr double half_gamma = 0.5 * gamma;

}  // namespace airdata::detail

#endif  // AIRDATA_AIRSPEED_FORMS_H
