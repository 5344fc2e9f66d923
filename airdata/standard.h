// The standard's lower atmosphere as the air-data relations use it: its
// pressure and molecular-scale temperature at a geopotential altitude, the
// altitude of a pressure or a density, and the range they cover. Every
// number comes from ussa76's own constants and layer formulas; this is the
// one file of airdata that reads ussa76's internals. Internal to the
// library.
#ifndef AIRDATA_STANDARD_H
#define AIRDATA_STANDARD_H

#include "airdata/airdata.h"
#include "ussa76/constants.h"

namespace airdata::detail {

// The standard's constants the relations use (SI), under their own names.
constexpr double gas_constant = ussa76::detail::gas_constant;  // R*, J/(kmol K)
constexpr double M0 = ussa76::detail::M0;                      // kg/kmol
constexpr double p0 = ussa76::detail::P0;                      // Pa
constexpr double T0 = ussa76::detail::T0;                      // K
constexpr double gamma = ussa76::detail::gamma;                // ratio of specific heats

// The lower atmosphere's top, geometric, m: its formulas hold below it.
constexpr double lower_top = ussa76::detail::upper_boundary;

// The lower atmosphere at a geopotential altitude h (m') within
// min_pressure_altitude..max_pressure_altitude.
struct StandardAir {
  double pressure;     // Pa
  double temperature;  // molecular-scale, K
};
StandardAir standard_air(double h) noexcept;

// The geopotential altitude (m') of a pressure (Pa) or density (kg/m^3)
// that the lower atmosphere reaches, clamped into the range.
double altitude_of_pressure(double pascals) noexcept;
double altitude_of_density(double kg_per_m3) noexcept;

// The lower atmosphere's pressure and density at the range's ends: at 86 km
// (its limit from below) and at -5 km.
struct Range {
  double min_pressure, max_pressure;  // Pa
  double min_density, max_density;    // kg/m^3
};
const Range& range() noexcept;

// The checks every public function applies to its inputs, in the order
// their statuses are documented in airdata.h.
Status check_pressure(double pascals) noexcept;
Status check_temperature(double kelvin) noexcept;
Status check_altitude(double pressure_altitude) noexcept;

}  // namespace airdata::detail

#endif  // AIRDATA_STANDARD_H
