// The lower atmosphere's tables: the seven layers in which the
// molecular-scale temperature is linear in geopotential altitude, and the
// ratio M/M0 of the mean molecular weight to its sea-level value in
// 80-86 km geometric altitude.
#ifndef USSA76_LOWER_LAYERS_H
#define USSA76_LOWER_LAYERS_H

#include <cstddef>

#include "ussa76/constants.h"

namespace ussa76::detail {

struct Layer {
  double base;         // H_b, m'
  double lapse_rate;   // L_b, K/m'
  double temperature;  // TM_b at the base, K
};

constexpr std::size_t layer_count = 7;

// The standard's layers. Layer 0 also holds below sea level (down to
// -5 km geometric), and layer 6 up to 86 km geometric (H = 84852.05 m',
// a few centimetres past the standard's rounded top of 84852 m').
constexpr Layer layers[layer_count] = {
    {0.0, -0.0065, 288.15},    // troposphere
    {11000.0, 0.0, 216.65},    // tropopause
    {20000.0, 0.0010, 216.65},  // stratosphere, lower
    {32000.0, 0.0028, 228.65},  // stratosphere, upper
    {47000.0, 0.0, 270.65},    // stratopause
    {51000.0, -0.0028, 270.65},  // mesosphere, lower
    {71000.0, -0.0020, 214.65},  // mesosphere, upper
};

// The standard's nominal top of layer 6 and its temperature there.
constexpr double layers_top = 84852.0;        // m'
constexpr double layers_top_temperature = 186.946;  // K

constexpr bool near(double a, double b) { return a - b < 1e-9 && b - a < 1e-9; }

// Each base temperature is the layer below's line at that base: TM is
// continuous, as the standard defines it.
constexpr bool layers_are_continuous() {
  for (std::size_t b = 0; b + 1 < layer_count; ++b) {
    const Layer& l = layers[b];
    const Layer& next = layers[b + 1];
    if (!(next.base > l.base)) return false;
    if (!near(l.temperature + l.lapse_rate * (next.base - l.base), next.temperature)) return false;
  }
  const Layer& last = layers[layer_count - 1];
  return near(last.temperature + last.lapse_rate * (layers_top - last.base), layers_top_temperature);
}
static_assert(layers[0].base == 0.0, "layer 0 starts at sea level");
static_assert(layers_are_continuous(), "bases increase and TM is continuous across them");

// The base pressure P_b of each layer: P0, then each layer's formula applied
// at its top in turn, P_b+1 = P_b·(TM_b/TM_b+1)^(G/L_b), or
// P_b·exp(-G·(H_b+1 - H_b)/TM_b) where L_b = 0 (G = g0·M0/R*). Written out
// to the last bit (17 digits) so that a call reads constants; the layer
// bases test recomputes them from P0 and requires every bit.
constexpr double base_pressures[layer_count] = {
    101325.0,          22632.063973462911, 5474.8886696777745, 868.01868475522792,
    110.90630555496608, 66.938873118687383, 3.9564204280407318};
static_assert(base_pressures[0] == P0, "layer 0 starts at sea-level pressure");

// M/M0 at 80.0, 80.5, ... 86.0 km geometric (1 below 80 km), interpolated
// linearly in Z between the entries.
constexpr double molar_ratio_start = 80000.0;  // m, first entry
constexpr double molar_ratio_step = 500.0;     // m between entries
constexpr std::size_t molar_ratio_count = 13;
constexpr double molar_ratios[molar_ratio_count] = {
    1.000000, 0.999996, 0.999989, 0.999971, 0.999941, 0.999909, 0.999870,
    0.999829, 0.999786, 0.999741, 0.999694, 0.999641, 0.999579};

constexpr bool molar_ratios_fall() {
  for (std::size_t i = 0; i + 1 < molar_ratio_count; ++i) {
    if (!(molar_ratios[i + 1] < molar_ratios[i])) return false;
  }
  return true;
}
static_assert(molar_ratios[0] == 1.0, "M = M0 up to 80 km");
static_assert(molar_ratios_fall(), "the mean molecular weight falls from 80 km on");
static_assert(molar_ratio_start + molar_ratio_step * (molar_ratio_count - 1) == upper_boundary,
              "the table ends at 86 km");

}  // namespace ussa76::detail

#endif  // USSA76_LOWER_LAYERS_H
