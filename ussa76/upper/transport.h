// The coefficients that move the upper atmosphere's species: eddy diffusion
// K(Z), molecular diffusion D_i, and the standard's vertical-transport terms
// Phi_i(Z). Internal to the library.
#ifndef USSA76_UPPER_TRANSPORT_H
#define USSA76_UPPER_TRANSPORT_H

#include "ussa76/upper/air.h"

namespace ussa76::detail::upper {

// Eddy-diffusion coefficient, m^2/s, at geometric altitude z (m): 120 below
// 95 km, falling smoothly to exactly 0 at 115 km, 0 above.
double eddy_diffusion(double z) noexcept;

// Molecular-diffusion coefficient of species i (O, O2, Ar, He or H), m^2/s,
// at temperature t (K) in a background gas of number density n (1/m^3).
double molecular_diffusion(Species i, double t, double n) noexcept;

// Vertical-transport term v_i/(D_i + K) of species i, 1/m, at geometric
// altitude z (m); 0 for N2 and H.
double vertical_transport(Species i, double z) noexcept;

}  // namespace ussa76::detail::upper

#endif  // USSA76_UPPER_TRANSPORT_H
