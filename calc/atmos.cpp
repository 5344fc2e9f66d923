// The seven-layer model: temperature linear in geopotential altitude within
// each layer, pressure from the hydrostatic equation for that profile.
#include "calc/atmos.h"

#include <cmath>
#include <limits>

#include "calc/layer_table.h"

namespace calc {

double theta = 0.0;
double delta = 0.0;
double sigma = 0.0;

namespace {

// The radius that turns geometric into geopotential altitude (km). The model
// keeps its own value, not the standard's 6356.766.
constexpr double kEarthRadius = 6369.0;

// Standard gravity times the molar mass of air over the gas constant (K/km).
constexpr double kHydrostatic = 34.163195;

using namespace layer_table;

// The layer of the geopotential altitude h (not NaN): the last row whose
// base lies at or below it. Below sea level the lowest layer goes on
// downward with its lapse rate; from the top of the table upward, row 7
// acts as an isothermal layer with its stored temperature and pressure.
int layer_of(double h) noexcept {
  for (int i = 0; i < kRows - 1; ++i) {
    if (h < kBaseAltitude[i]) continue;
    if (h >= kBaseAltitude[i + 1]) continue;
    return i;
  }
  return h < kBaseAltitude[0] ? 0 : kRows - 1;
}

// The geopotential altitude (km) of a finite geometric altitude z (km) above
// the earth's centre. The product is formed first, as the standard writes
// it; only where it would overflow (z beyond about 2.8e304 km) is the
// quotient taken first, and there it is the radius itself.
double geopotential(double z) noexcept {
  const double product = z * kEarthRadius;
  if (std::isinf(product)) return kEarthRadius * (z / (z + kEarthRadius));
  return product / (z + kEarthRadius);
}

}  // namespace

void atmos(double z) {
  // An infinite altitude or NaN is no place in the atmosphere. The ratios
  // are then NaN, always positive ones, so that they print without a sign.
  if (!std::isfinite(z)) {
    theta = delta = sigma = std::numeric_limits<double>::quiet_NaN();
    return;
  }
  // Going down, the geopotential altitude falls without bound toward the
  // earth's centre, and the lowest layer, continued, with it: temperature,
  // pressure and density grow without bound. At the centre and beyond (where
  // the formula would turn positive again) they take that limit.
  if (z <= -kEarthRadius) {
    theta = delta = sigma = std::numeric_limits<double>::infinity();
    return;
  }
  const double h = geopotential(z);
  const int row = layer_of(h);
  const double hb = kBaseAltitude[row];
  const double tb = kBaseTemperature[row];
  const double pb = kBasePressure[row];
  const double lapse = kLapseRate[row];

  const double dh = h - hb;
  const double t = tb + lapse * dh;
  theta = t / kBaseTemperature[0];
  if (lapse == 0.0) {
    delta = pb * std::exp(-kHydrostatic * dh / tb);
  } else {
    delta = pb * std::pow(tb / t, kHydrostatic / lapse);
  }
  sigma = delta / theta;
}

}  // namespace calc
