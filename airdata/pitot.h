// The pitot relation f(M) = q_c/p between Mach number and impact pressure,
// and its inverse: isentropic to Mach 1, Rayleigh's normal-shock form
// beyond. Internal to the library.
#ifndef AIRDATA_PITOT_H
#define AIRDATA_PITOT_H

namespace airdata::detail {

// f at Mach 1, where the two forms meet: 1.2^3.5 - 1, computed as
// expm1(3.5·log1p(0.2)) and written out to the last bit, so that a call
// reads a constant (a test recomputes it).
constexpr double sonic_impact_ratio = 0.89292915873785417;
// K = 1.2^3.5·(6/7)^2.5 = (1 + f(1))·(6/7)^2·sqrt(6/7), the constant of f's
// large-Mach form 1 + f ≈ K·M², to the last bit likewise.
constexpr double large_mach_constant = 1.2875597357914665;

// q_c/p at Mach `mach` (0 <= mach, finite).
double impact_ratio(double mach) noexcept;

// The Mach number whose impact ratio is `ratio` (0 <= ratio, finite).
double mach_of_impact_ratio(double ratio) noexcept;

}  // namespace airdata::detail

#endif  // AIRDATA_PITOT_H
