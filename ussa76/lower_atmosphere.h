// The lower atmosphere, -5 km to 86 km geometric, in closed form: the
// molecular-scale temperature and pressure of the layer formulas, the
// molecular-weight ratio of 80-86 km, and the inverse of pressure and of
// density. Internal to the library.
#ifndef USSA76_LOWER_ATMOSPHERE_H
#define USSA76_LOWER_ATMOSPHERE_H

namespace ussa76::detail {

struct LowerAir {
  double molecular_temperature;  // TM, K
  double pressure;               // Pa
  double molar_ratio;            // M/M0 (1 below 80 km)
};

// The layer formulas at geopotential altitude h (m') with the molecular
// weight ratio at geometric altitude z (m); h and z name the same altitude.
// For z below 86 km (and at 86 km as the lower side's limit).
LowerAir lower_air(double z, double h) noexcept;

// M/M0 at geometric altitude z, m.
double molar_ratio_at(double z) noexcept;

// The geopotential altitude (m') where the layer formulas give this
// pressure (Pa) or this density (kg/m^3), and the molecular-scale
// temperature (K) they give there. The value must lie between the lower
// atmosphere's values at -5 km and at 86 km; the result is then within
// rounding of that range.
struct LowerInverse {
  double geopotential;           // H, m'
  double molecular_temperature;  // TM, K
};
LowerInverse lower_of_pressure(double pascals) noexcept;
LowerInverse lower_of_density(double kg_per_m3) noexcept;

// The altitude alone.
double geopotential_of_pressure(double pascals) noexcept;
double geopotential_of_density(double kg_per_m3) noexcept;

}  // namespace ussa76::detail

#endif  // USSA76_LOWER_ATMOSPHERE_H
