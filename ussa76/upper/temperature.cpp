// The upper atmosphere's four temperature segments and their gradients.
#include "ussa76/upper/temperature.h"

#include <cmath>

#include "ussa76/elementary.h"
#include "ussa76/upper/constants.h"

namespace ussa76::detail::upper {

TemperatureSegment temperature_segment(double z) noexcept {
  if (z < z8) return TemperatureSegment::isothermal;
  if (z < z9) return TemperatureSegment::elliptical;
  if (z < z10) return TemperatureSegment::linear;
  return TemperatureSegment::exponential;
}

UpperTemperature upper_temperature(double z) noexcept {
  return upper_temperature(z, temperature_segment(z));
}

UpperTemperature upper_temperature(double z, TemperatureSegment segment) noexcept {
  const double z_km = z / metres_per_km;
  if (segment == TemperatureSegment::isothermal) return {t7, 0.0};
  if (segment == TemperatureSegment::elliptical) {
    // The ellipse: x runs from 0 at 91 km to about 0.95 at 110 km, so the
    // root stays well away from zero (the caller keeps z in 91..110 km).
    const double x = (z_km - z8 / metres_per_km) / ellipse_alt;
    const double root = std::sqrt(1.0 - x * x);
    const double t = tc + ellipse_a * root;
    const double dt_dz_km = -(ellipse_a / ellipse_alt) * x / root;
    return {t, dt_dz_km / metres_per_km};
  }
  if (segment == TemperatureSegment::linear) {
    const double t = t9 + lapse_k9 * (z_km - z9 / metres_per_km);
    return {t, lapse_k9 / metres_per_km};
  }
  // Exponential approach to the exospheric temperature in the geopotential-
  // like variable xi, which keeps the gradient continuous at 120 km.
  const double r0_km = r0 / metres_per_km;
  const double z10_km = z10 / metres_per_km;
  const double xi = (z_km - z10_km) * (r0_km + z10_km) / (r0_km + z_km);
  const double decay = elementary::exp(-lambda * xi);
  const double t = t_inf - (t_inf - t10) * decay;
  const double ratio = (r0_km + z10_km) / (r0_km + z_km);
  const double dt_dz_km = lambda * (t_inf - t10) * (ratio * ratio) * decay;
  return {t, dt_dz_km / metres_per_km};
}

}  // namespace ussa76::detail::upper
