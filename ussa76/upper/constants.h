// The standard's numbers for the upper atmosphere, 86 km to 1000 km: the
// physical constants it uses there, the boundary number densities, the
// temperature segments, the diffusion and transport coefficients, and the
// integration grid. Internal to the library.
#ifndef USSA76_UPPER_CONSTANTS_H
#define USSA76_UPPER_CONSTANTS_H

#include "ussa76/constants.h"
#include "ussa76/upper/air.h"
#include "ussa76/ussa76.h"

namespace ussa76::detail::upper {

// (g0, r0, R* and M0 are the standard's defining constants, the species'
// molecular weights are in air.h.)
constexpr double metres_per_km = 1000.0;

// --- Temperature segments (geometric altitude) -----------------------------
constexpr double t7 = 186.8673;      // K, isothermal 86..91 km
constexpr double tc = 263.1905;      // K, centre of the 91..110 km ellipse
constexpr double ellipse_a = -76.3232;  // K, its temperature semi-axis (A)
constexpr double ellipse_alt = -19.9429;  // km, its altitude semi-axis (a)
constexpr double t9 = 240.0;         // K at 110 km
constexpr double lapse_k9 = 12.0;    // K/km, 110..120 km
constexpr double t10 = 360.0;        // K at 120 km
constexpr double t_inf = 1000.0;     // K, exospheric temperature
// lambda of the exponential segment, 1/km: chosen so that the gradient is
// continuous at 120 km.
constexpr double lambda = lapse_k9 / (t_inf - t10);

// --- Boundaries of formulas and of the standard's integration steps --------
// (The upper atmosphere starts at upper_boundary, Z7 = 86 km, and ends at
// max_altitude, Z12 = 1000 km.)
constexpr double z8 = 91000.0;        // isothermal -> elliptical
constexpr double z_eddy = 95000.0;    // K(Z) starts to fall
constexpr double z_o_flux = 97000.0;  // end of O's second transport term
constexpr double z_mix = 100000.0;    // mean molecular weight switches to N2's
constexpr double z9 = 110000.0;       // elliptical -> linear
constexpr double z_no_eddy = 115000.0;  // K(Z) = 0 from here
constexpr double z10 = 120000.0;      // linear -> exponential
constexpr double z_h = 150000.0;      // hydrogen starts
constexpr double z11 = 500000.0;      // hydrogen's boundary value; flux ends

// The standard splits its integration at these altitudes so that no step
// straddles a change of formula; segment s runs from boundary s to s+1.
constexpr int segment_count = 10;
constexpr double segment_bounds[segment_count + 1] = {
    upper_boundary, z8, z_eddy, z_o_flux, z_mix, z9, z_no_eddy, z10, z_h, z11, max_altitude};
// The standard's step in each segment, m: 50 m up to 150 km, 5 m in
// 110..115 km (K(Z) has an essential singularity at 115 km), 250 m above.
constexpr double segment_steps[segment_count] = {
    50.0, 50.0, 50.0, 50.0, 50.0, 5.0, 50.0, 50.0, 250.0, 250.0};

constexpr bool bounds_increase() {
  for (int s = 0; s < segment_count; ++s)
    if (!(segment_bounds[s] < segment_bounds[s + 1])) return false;
  return true;
}
static_assert(bounds_increase(), "segment boundaries must increase");
static_assert(segment_bounds[0] == upper_boundary &&
                  segment_bounds[segment_count] == max_altitude,
              "the segments cover 86..1000 km");

// --- Species ----------------------------------------------------------------
// Number densities at 86 km, 1/m^3 (the diffused species; H has none there).
constexpr double n_at_z7[He + 1] = {1.129794e20, 8.6e16, 3.030898e19,
                                    1.351400e18, 7.5817e14};
constexpr double n_h_at_z11 = 8.0e10;  // 1/m^3, atomic hydrogen at 500 km
constexpr double h_flux = 7.2e11;      // phi, 1/(m^2 s), hydrogen's upward flux

// Thermal-diffusion factors alpha_i (0 for the others).
constexpr double alpha_he = -0.40;
constexpr double alpha_h = -0.25;

// Molecular diffusion D_i = a_i/N * (T/273.15)^b_i, indexed by Species
// (N2 diffuses in no background and has none).
constexpr double diffusion_t_ref = 273.15;  // K
constexpr double diffusion_a[species_count] = {0.0, 6.986e20, 4.863e20,
                                               4.487e20, 1.700e21, 3.305e21};
constexpr double diffusion_b[species_count] = {0.0, 0.750, 0.750,
                                               0.870, 0.691, 0.500};

// Eddy diffusion: K = 120 m^2/s below 95 km, then
// K = 120 exp(1 - 400/(400 - (Z - 95)^2)) with Z in km, which vanishes where
// its denominator does: at (Z - 95)^2 = 400 km^2, that is at 115 km.
constexpr double k_eddy = 120.0;       // m^2/s
constexpr double eddy_fall_km2 = 400.0;  // km^2
static_assert(eddy_fall_km2 == ((z_no_eddy - z_eddy) / metres_per_km) *
                                   ((z_no_eddy - z_eddy) / metres_per_km),
              "K(Z) vanishes at 115 km");

// Vertical transport Phi_i(Z) = Q (Z-U)^2 exp(-W (Z-U)^3)
//                             + q (u-Z)^2 exp(-w (u-Z)^3) [Z < u only],
// in 1/km with Z in km, indexed by Species (N2 and H have none).
struct Transport {
  double big_q, big_u, big_w;  // Q (km^-3), U (km), W (km^-3)
  double small_q, small_u, small_w;  // q, u, w; q = 0: no second term
};
constexpr Transport transport[species_count] = {
    {0, 0, 0, 0, 0, 0},                                                  // N2
    {-5.809644e-4, 56.90311, 2.706240e-5, -3.416248e-3, 97.0, 5.008765e-4},  // O
    {1.366212e-4, 86.0, 8.333333e-5, 0, 0, 0},                           // O2
    {9.434079e-5, 86.0, 8.333333e-5, 0, 0, 0},                           // Ar
    {-2.457369e-4, 86.0, 6.666667e-4, 0, 0, 0},                          // He
    {0, 0, 0, 0, 0, 0},                                                  // H
};
static_assert(transport[O].small_u * metres_per_km == z_o_flux,
              "O's second transport term ends at a segment boundary");

}  // namespace ussa76::detail::upper

#endif  // USSA76_UPPER_CONSTANTS_H
