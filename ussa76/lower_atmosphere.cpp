// The layer formulas and their inverses. The base pressures (and densities)
// of the layers follow from P0 by applying each layer's formula at its top
// in turn; they are worked out once, at first use (thread-safe static
// initialisation), and never change after.
#include "ussa76/lower_atmosphere.h"

#include <cmath>
#include <cstddef>

#include "ussa76/constants.h"
#include "ussa76/lower_layers.h"

namespace ussa76::detail {
namespace {

struct LayerBases {
  double pressure[layer_count];  // P_b, Pa
  double density[layer_count];   // rho_b = P_b·M0/(R*·TM_b), kg/m^3
};

// TM and P at h in layer b, from the layer's base pressure p_b.
void in_layer(std::size_t b, double p_b, double h, double* tm, double* p) noexcept {
  const Layer& l = layers[b];
  *tm = l.temperature + l.lapse_rate * (h - l.base);
  if (l.lapse_rate != 0.0) {
    *p = p_b * std::pow(l.temperature / *tm, hydrostatic_constant / l.lapse_rate);
  } else {
    *p = p_b * std::exp(-hydrostatic_constant * (h - l.base) / l.temperature);
  }
}

LayerBases make_bases() noexcept {
  LayerBases bases{};
  double p = P0;
  for (std::size_t b = 0; b < layer_count; ++b) {
    bases.pressure[b] = p;
    bases.density[b] = p * M0 / (gas_constant * layers[b].temperature);
    if (b + 1 < layer_count) {
      double tm;
      in_layer(b, p, layers[b + 1].base, &tm, &p);
    }
  }
  return bases;
}

const LayerBases& bases() noexcept {
  static const LayerBases computed = make_bases();
  return computed;
}

// The layer holding h: the highest whose base is at or below it; layer 0
// below sea level.
std::size_t layer_of(double h) noexcept {
  std::size_t b = layer_count - 1;
  while (b > 0 && h < layers[b].base) --b;
  return b;
}

// The layer holding a value that falls with altitude: the highest whose base
// value is at or above it.
std::size_t layer_of_falling(const double (&base_values)[layer_count], double v) noexcept {
  std::size_t b = layer_count - 1;
  while (b > 0 && v > base_values[b]) --b;
  return b;
}

// Within a layer pressure goes as (TM_b/TM)^(G/L) and density as
// (TM_b/TM)^(G/L + 1), or both as exp(-G·(H - H_b)/TM_b) where L = 0;
// `extra` is 0 for pressure and 1 for density.
double invert_in_layer(std::size_t b, double ratio_to_base, double extra) noexcept {
  const Layer& l = layers[b];
  if (l.lapse_rate == 0.0) {
    return l.base - l.temperature / hydrostatic_constant * std::log(ratio_to_base);
  }
  const double exponent = hydrostatic_constant / l.lapse_rate + extra;
  const double tm = l.temperature * std::pow(ratio_to_base, -1.0 / exponent);
  return l.base + (tm - l.temperature) / l.lapse_rate;
}

}  // namespace

double molar_ratio_at(double z) noexcept {
  if (!(z > molar_ratio_start)) return 1.0;
  constexpr double last_interval = static_cast<double>(molar_ratio_count - 2);
  // 86 km itself falls in the last interval, at its end. The index is
  // clamped before the conversion, which is only defined in range.
  const double x = std::fmin((z - molar_ratio_start) / molar_ratio_step, last_interval);
  const std::size_t i = static_cast<std::size_t>(x);
  const double z_i = molar_ratio_start + molar_ratio_step * static_cast<double>(i);
  return molar_ratios[i] + (molar_ratios[i + 1] - molar_ratios[i]) * ((z - z_i) / molar_ratio_step);
}

LowerAir lower_air(double z, double h) noexcept {
  const std::size_t b = layer_of(h);
  LowerAir air{};
  in_layer(b, bases().pressure[b], h, &air.molecular_temperature, &air.pressure);
  air.molar_ratio = molar_ratio_at(z);
  return air;
}

double geopotential_of_pressure(double pascals) noexcept {
  const LayerBases& base = bases();
  const std::size_t b = layer_of_falling(base.pressure, pascals);
  return invert_in_layer(b, pascals / base.pressure[b], 0.0);
}

double geopotential_of_density(double kg_per_m3) noexcept {
  const LayerBases& base = bases();
  const std::size_t b = layer_of_falling(base.density, kg_per_m3);
  return invert_in_layer(b, kg_per_m3 / base.density[b], 1.0);
}

}  // namespace ussa76::detail
