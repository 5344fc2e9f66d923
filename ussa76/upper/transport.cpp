// Eddy and molecular diffusion, and the vertical-transport terms.
#include "ussa76/upper/transport.h"

#include <cmath>

#include "ussa76/elementary.h"
#include "ussa76/upper/constants.h"

namespace ussa76::detail::upper {

double eddy_diffusion(double z) noexcept {
  if (z < z_eddy) return k_eddy;
  // At 115 km the exponent's denominator reaches zero: K's essential
  // singularity, whose limit from below is 0. Testing z itself (not the
  // rounded square) keeps the denominator positive for every z < 115 km.
  if (z >= z_no_eddy) return 0.0;
  const double s = z / metres_per_km - z_eddy / metres_per_km;
  return k_eddy * elementary::exp(1.0 - eddy_fall_km2 / (eddy_fall_km2 - s * s));
}

double molecular_diffusion(Species i, double t, double n) noexcept {
  return diffusion_a[i] / n * elementary::pow(t / diffusion_t_ref, diffusion_b[i]);
}

double vertical_transport(Species i, double z) noexcept {
  const Transport& c = transport[i];
  const double z_km = z / metres_per_km;
  double phi = 0.0;
  if (c.big_q != 0.0) {
    const double d = z_km - c.big_u;
    phi = c.big_q * (d * d) * elementary::exp(-c.big_w * (d * d * d));
  }
  if (c.small_q != 0.0 && z_km < c.small_u) {
    const double d = c.small_u - z_km;
    phi += c.small_q * (d * d) * elementary::exp(-c.small_w * (d * d * d));
  }
  return phi / metres_per_km;
}

}  // namespace ussa76::detail::upper
