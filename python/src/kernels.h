// The library's functions as the binding's loops call them: one input and
// one temperature offset per element. A NaN offset is missing data, as a
// NaN input is: the element gets status not_a_number.
#ifndef USSA76_PYTHON_KERNELS_H
#define USSA76_PYTHON_KERNELS_H

#include "ussa76/ussa76.h"

namespace ussa76_python {

// Every quantity NaN with `status`.
ussa76::State nan_state(ussa76::Status status) noexcept;

ussa76::State geometric_state(double metres, double offset) noexcept;
ussa76::State geopotential_state(double metres, double offset) noexcept;
ussa76::State geometric_feet_state(double feet, double offset) noexcept;
ussa76::State geopotential_feet_state(double feet, double offset) noexcept;

// Pressure and density altitude on a day with an offset, as ussa76's own
// from_pressure(p, dT) and from_density(rho, dT) answer them.
ussa76::State pressure_state(double pascals, double offset) noexcept;
ussa76::State density_state(double kg_per_m3, double offset) noexcept;

// The same two with the input in its US customary unit (lbf/ft^2,
// slug/ft^3) and the State in US customary units, as atmtable's --units us.
ussa76::State pressure_us_state(double lbf_per_ft2, double offset) noexcept;
ussa76::State density_us_state(double slug_per_ft3, double offset) noexcept;

}  // namespace ussa76_python

#endif  // USSA76_PYTHON_KERNELS_H
