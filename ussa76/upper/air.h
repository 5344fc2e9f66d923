// The upper atmosphere, 86 km to 1000 km geometric altitude: kinetic
// temperature and the number densities of its six species, from which the
// library derives every other quantity. Internal to the library.
#ifndef USSA76_UPPER_AIR_H
#define USSA76_UPPER_AIR_H

#include <limits>

namespace ussa76::detail::upper {

// Indices into UpperAir::n.
enum Species : int { N2 = 0, O, O2, Ar, He, H, species_count };

// Molecular weights of the species, kg/kmol, in Species order.
constexpr double species_molar_mass[species_count] = {
    28.0134, 15.9994, 31.9988, 39.948, 4.0026, 1.00797};

struct UpperAir {
  double temperature;       // K, kinetic
  double n[species_count];  // 1/m^3 (n[H] is 0 below 150 km)
};

// The answer for an altitude outside 86..1000 km: every quantity NaN.
constexpr double unavailable_value = std::numeric_limits<double>::quiet_NaN();
constexpr UpperAir unavailable_air = {
    unavailable_value,
    {unavailable_value, unavailable_value, unavailable_value, unavailable_value,
     unavailable_value, unavailable_value}};

// The upper atmosphere at geometric altitude z, m, from 86 km to 1000 km;
// unavailable_air outside that range and for NaN.
//
// Interpolates tables made once from one integration, about 1e-10 from a
// converged integration. The first call in a process makes the tables (525
// KB of static storage, about 10 ms of integration); every later call costs
// a handful of exp calls.
UpperAir upper_air(double z) noexcept;

}  // namespace ussa76::detail::upper

#endif  // USSA76_UPPER_AIR_H
