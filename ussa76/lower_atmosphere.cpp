// The layer formulas and their inverses, from the layers' base values: the
// base pressures as written out in lower_layers.h, and the densities and
// pressure exponents that follow from them (lower_formulas.h), at compile
// time. A call reads only constants.
#include "ussa76/lower_atmosphere.h"

#include <cmath>
#include <cstddef>

#include "ussa76/constants.h"
#include "ussa76/elementary.h"
#include "ussa76/lower_formulas.h"
#include "ussa76/lower_layers.h"
#include "ussa76/sloped_pressure.h"

namespace ussa76::detail {
namespace {

constexpr const LayerConstants& constants = layer_constants;

// TM and P at h in layer b.
void in_layer(std::size_t b, double h, double* tm, double* p) noexcept {
  const Layer& l = layers[b];
  *tm = l.temperature + l.lapse_rate * (h - l.base);
  if (l.lapse_rate != 0.0) {
    // (TM_b/TM)^(G/L) from the layer's table: TM is within [186, 321] K in
    // the standard's range.
    *p = sloped_pressure(b, *tm);
  } else {
    *p = base_pressures[b] * elementary::exp(-hydrostatic_constant * (h - l.base) / l.temperature);
  }
}

// The layer holding h: the highest whose base is at or below it; layer 0
// below sea level. Counted without branches, since the altitudes of an
// array come in any order.
std::size_t layer_of(double h) noexcept {
  std::size_t b = 0;
  for (std::size_t i = 1; i < layer_count; ++i) b += static_cast<std::size_t>(h >= layers[i].base);
  return b;
}

// The layer holding a value that falls with altitude: the highest whose base
// value is at or above it (the base values fall with the layers, so that is
// how many of the bases above layer 0 hold at least the value). Counted
// without branches, as layer_of does.
std::size_t layer_of_falling(const double (&base_values)[layer_count], double v) noexcept {
  std::size_t b = 0;
  for (std::size_t i = 1; i < layer_count; ++i) b += static_cast<std::size_t>(v <= base_values[i]);
  return b;
}

// Within a layer pressure goes as (TM_b/TM)^(G/L) and density as
// (TM_b/TM)^(G/L + 1), or both as exp(-G·(H - H_b)/TM_b) where L = 0;
// `extra` is 0 for pressure and 1 for density. The exponents' roots and the
// scale heights are the constants', worked out at compile time.
LowerInverse invert_in_layer(std::size_t b, double ratio_to_base, int extra) noexcept {
  const Layer& l = layers[b];
  if (l.lapse_rate == 0.0) {
    return {l.base - constants.scale_height[b] * elementary::log(ratio_to_base), l.temperature};
  }
  const double tm = l.temperature * elementary::pow(ratio_to_base, constants.root[extra][b]);
  return {l.base + (tm - l.temperature) / l.lapse_rate, tm};
}

}  // namespace

double molar_ratio_at(double z) noexcept {
  // Below 80 km, most of the range, no division is needed (and in any order
  // of altitudes the branch goes the same way nearly always).
  if (!(z > molar_ratio_start)) return 1.0;
  constexpr double last_interval = static_cast<double>(molar_ratio_count - 2);
  // 86 km itself falls in the last interval, at its end. The index is
  // clamped before the conversion, which is only defined in range (a
  // comparison, not fmin, which is a library call; z is not NaN here).
  const double position = (z - molar_ratio_start) / molar_ratio_step;
  const double x = position < last_interval ? position : last_interval;
  const std::size_t i = static_cast<std::size_t>(x);
  const double z_i = molar_ratio_start + molar_ratio_step * static_cast<double>(i);
  return molar_ratios[i] + (molar_ratios[i + 1] - molar_ratios[i]) * ((z - z_i) / molar_ratio_step);
}

LowerAir lower_air(double z, double h) noexcept {
  LowerAir air{};
  in_layer(layer_of(h), h, &air.molecular_temperature, &air.pressure);
  air.molar_ratio = molar_ratio_at(z);
  return air;
}

LowerInverse lower_of_pressure(double pascals) noexcept {
  const std::size_t b = layer_of_falling(base_pressures, pascals);
  return invert_in_layer(b, pascals / base_pressures[b], 0);
}

LowerInverse lower_of_density(double kg_per_m3) noexcept {
  const std::size_t b = layer_of_falling(constants.density, kg_per_m3);
  return invert_in_layer(b, kg_per_m3 / constants.density[b], 1);
}

double geopotential_of_pressure(double pascals) noexcept {
  return lower_of_pressure(pascals).geopotential;
}

double geopotential_of_density(double kg_per_m3) noexcept {
  return lower_of_density(kg_per_m3).geopotential;
}

}  // namespace ussa76::detail
