// atmcalc's model keeps a layer table of its own (its radius and rounded
// pressure ratios are part of its exact report), but its layers are the
// standard's: the same bases, lapse rates and base temperatures as the
// ussa76 library's, and pressure ratios that are the library's base
// pressures rounded to the digits written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>

#include "calc/layer_table.h"
#include "ussa76/constants.h"
#include "ussa76/lower_layers.h"

namespace {

namespace calc_table = calc::layer_table;
namespace standard = ussa76::detail;

constexpr double kMetresPerKm = 1000.0;

TEST(CalcLayers, SevenLayersAndTheTopAsTheLibrary) {
  ASSERT_EQ(static_cast<std::size_t>(calc_table::kRows), standard::layer_count + 1);
  for (std::size_t b = 0; b < standard::layer_count; ++b) {
    SCOPED_TRACE("layer " + std::to_string(b));
    const standard::Layer& layer = standard::layers[b];
    EXPECT_DOUBLE_EQ(calc_table::kBaseAltitude[b] * kMetresPerKm, layer.base);
    EXPECT_DOUBLE_EQ(calc_table::kLapseRate[b], layer.lapse_rate * kMetresPerKm);
    EXPECT_EQ(calc_table::kBaseTemperature[b], layer.temperature);
  }
  // The closing row: the standard's nominal top of layer 6, isothermal above.
  const int top = calc_table::kRows - 1;
  EXPECT_DOUBLE_EQ(calc_table::kBaseAltitude[top] * kMetresPerKm, standard::layers_top);
  EXPECT_EQ(calc_table::kBaseTemperature[top], standard::layers_top_temperature);
  EXPECT_EQ(calc_table::kLapseRate[top], 0.0);
}

TEST(CalcLayers, PressureRatiosAreTheLibrarysRounded) {
  // Significant digits each ratio is written with.
  static const int digits[standard::layer_count] = {1, 7, 7, 8, 8, 8, 8};
  for (std::size_t b = 0; b < standard::layer_count; ++b) {
    SCOPED_TRACE("layer " + std::to_string(b));
    const double ratio = standard::base_pressures[b] / standard::P0;
    const double half_unit =
        0.5 * std::pow(10.0, std::floor(std::log10(ratio)) - (digits[b] - 1));
    EXPECT_NEAR(calc_table::kBasePressure[b], ratio, half_unit);
  }
}

}  // namespace
