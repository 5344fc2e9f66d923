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

// The pressure altitude is the standard's; a day with an offset keeps the
// standard's pressure there and shifts the temperature (as atmtable's
// --pressure --offset does).
ussa76::State pressure_state(double pascals, double offset) noexcept;

// Density altitude on a day with an offset: the geometric altitude below
// 86 km where that day's density equals the argument (its pressure is the
// standard's, its temperature offset). A density that day reaches only at
// or above 86 km, where the standard has no offset day, is invalid_offset;
// one the standard reaches nowhere in -5..1000 km, or denser than that day
// at -5 km, is out_of_range. Offset 0 is the standard's own from_density.
ussa76::State density_state(double kg_per_m3, double offset) noexcept;

// The same two with the input in its US customary unit (lbf/ft^2,
// slug/ft^3) and the State in US customary units, as atmtable's --units us.
ussa76::State pressure_us_state(double lbf_per_ft2, double offset) noexcept;
ussa76::State density_us_state(double slug_per_ft3, double offset) noexcept;

}  // namespace ussa76_python

#endif  // USSA76_PYTHON_KERNELS_H
