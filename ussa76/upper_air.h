// The upper atmosphere, 86 km to 1000 km geometric altitude: kinetic
// temperature and the number densities of its six species, from which the
// public layer derives every other quantity. Internal to the library.
#ifndef USSA76_UPPER_AIR_H
#define USSA76_UPPER_AIR_H

namespace ussa76::detail {

// Indices into UpperAir::n.
enum Species : int { N2 = 0, O, O2, Ar, He, H, species_count };

// Molecular weights of the species, kg/kmol, in Species order.
constexpr double species_molar_mass[species_count] = {
    28.0134, 15.9994, 31.9988, 39.948, 4.0026, 1.00797};

constexpr double upper_base_altitude = 86000.0;   // Z7, m
constexpr double upper_top_altitude = 1000000.0;  // m

struct UpperAir {
  double temperature;     // K, kinetic
  double n[species_count];  // 1/m^3 (n[H] is 0 below 150 km)
};

// Fast: interpolates tables made once from one integration, about 1e-10 from
// a converged integration. For upper_base_altitude <= z <= upper_top_altitude
// (metres); the caller checks the range (outside it, and for NaN, every
// quantity is NaN). The first call in a process makes the tables (525 KB of
// static storage, about 10 ms of integration); every later call costs a
// handful of exp calls.
UpperAir upper_air(double z) noexcept;

// Straightforward: integrates from 86 km to z on every call with the
// standard's step sizes multiplied by step_scale (1 = the standard's, 0.5 =
// halved). The reference for tests and the baseline for benchmarks.
// Every quantity is NaN for z outside 86..1000 km or a step_scale outside
// min_step_scale..max_step_scale (upper_integration.h), NaN included.
UpperAir integrate_upper_air(double z, double step_scale = 1.0) noexcept;

}  // namespace ussa76::detail

#endif  // USSA76_UPPER_AIR_H
