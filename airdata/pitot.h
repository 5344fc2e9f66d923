// The pitot relation f(M) = q_c/p between Mach number and impact pressure,
// and its inverse: isentropic to Mach 1, Rayleigh's normal-shock form
// beyond. Internal to the library.
#ifndef AIRDATA_PITOT_H
#define AIRDATA_PITOT_H

namespace airdata::detail {

// q_c/p at Mach `mach` (0 <= mach, finite).
double impact_ratio(double mach) noexcept;

// The Mach number whose impact ratio is `ratio` (0 <= ratio, finite).
double mach_of_impact_ratio(double ratio) noexcept;

}  // namespace airdata::detail

#endif  // AIRDATA_PITOT_H
