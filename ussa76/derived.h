// The quantities derived from temperature, molecular weight, pressure,
// density, number density and gravity: the same formulas in both
// atmospheres, and those the standard defines up to 86 km only.
#ifndef USSA76_DERIVED_H
#define USSA76_DERIVED_H

#include "ussa76/ussa76.h"

namespace ussa76::detail {

// Fills scale height, specific weight, mean particle speed, mean free path
// and collision frequency from the state's temperature, molar_mass,
// density, number_density and gravity.
void fill_kinetic_quantities(State& s) noexcept;

// Fills speed of sound, dynamic and kinematic viscosity and thermal
// conductivity from the state's temperature, molar_mass and density.
void fill_transport_quantities(State& s) noexcept;

}  // namespace ussa76::detail

#endif  // USSA76_DERIVED_H
