// The layers' base pressures, which the library has written out as
// constants: each must be P0 carried up by the layer formulas, layer by
// layer, to the last bit (so that a constant never drifts from the formula
// it stands for), and agree with the standard's printed base pressures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ussa76/constants.h"
#include "ussa76/lower_layers.h"

namespace {

using namespace ussa76::detail;

// The standard's base pressures as its tables print them, Pa, and the unit
// of their last printed digit.
constexpr struct {
  double pressure;
  double last_digit;
} kPrinted[layer_count] = {
    {101325.0, 1.0},  {22632.06, 0.01},  {5474.889, 0.001},   {868.0187, 0.0001},
    {110.9063, 0.0001}, {66.93887, 0.00001}, {3.956420, 0.000001},
};

TEST(Ussa76LayerBases, AreSeaLevelPressureCarriedUpByTheLayerFormulasToTheBit) {
  double p = P0;  // at the base of layer b
  for (std::size_t b = 0; b < layer_count; ++b) {
    SCOPED_TRACE("base of layer " + std::to_string(b));
    EXPECT_EQ(base_pressures[b], p);
    EXPECT_LE(std::fabs(base_pressures[b] - kPrinted[b].pressure), 0.5 * kPrinted[b].last_digit);
    if (b + 1 == layer_count) break;
    // The layer's formula at its top, the next layer's base.
    const Layer& l = layers[b];
    const double dh = layers[b + 1].base - l.base;
    const double top = l.temperature + l.lapse_rate * dh;
    p = l.lapse_rate == 0.0
            ? p * std::exp(-hydrostatic_constant * dh / l.temperature)
            : p * std::pow(l.temperature / top, hydrostatic_constant / l.lapse_rate);
  }
}

}  // namespace
