// The seven-layer model: temperature linear in geopotential altitude within
// each layer, pressure from the hydrostatic equation for that profile.
#include "calc/atmos.h"

#include <cmath>
#include <limits>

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

constexpr int kRows = 8;

// The layer table as four columns. Row 7 closes layer 6 from above; beyond
// it, the model continues it as an isothermal top layer (see atmos).
constexpr double kBaseAltitude[kRows] = {0.0, 11.0, 20.0, 32.0, 47.0, 51.0, 71.0, 84.852};
constexpr double kBaseTemperature[kRows] = {288.15, 216.65, 216.65, 228.65,
                                            270.65, 270.65, 214.65, 186.946};
constexpr double kBasePressure[kRows] = {1.0,          0.2233611,     0.05403295,
                                         0.0085666784, 0.0010945601,  0.00066063531,
                                         3.9046834e-05, 3.68501e-06};
constexpr double kLapseRate[kRows] = {-6.5, 0.0, 1.0, 2.8, 0.0, -2.8, -2.0, 0.0};

// The layer of the geopotential altitude h: the last row whose base lies at
// or below it. Below sea level the lowest layer goes on downward with its
// lapse rate; from the top of the table upward, row 7 acts as an isothermal
// layer with its stored temperature and pressure. -1 for NaN.
int layer_of(double h) noexcept {
  for (int i = 0; i < kRows - 1; ++i) {
    if (h < kBaseAltitude[i]) continue;
    if (h >= kBaseAltitude[i + 1]) continue;
    return i;
  }
  if (h < kBaseAltitude[0]) return 0;
  if (h >= kBaseAltitude[kRows - 1]) return kRows - 1;
  return -1;
}

}  // namespace

void atmos(double z) {
  const double h = z * kEarthRadius / (z + kEarthRadius);
  const int row = layer_of(h);
  if (row < 0) {
    theta = delta = sigma = std::numeric_limits<double>::quiet_NaN();
    return;
  }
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
