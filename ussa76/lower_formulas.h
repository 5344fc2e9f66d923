// The constants the layer formulas work from, beside the layers' base values
// (lower_layers.h): worked out at compile time, shared by the single call
// (lower_atmosphere.cpp) and the batch path (batch.cpp).
#ifndef USSA76_LOWER_FORMULAS_H
#define USSA76_LOWER_FORMULAS_H

#include <cstddef>

#include "ussa76/constants.h"
#include "ussa76/double_double.h"
#include "ussa76/lower_layers.h"

namespace ussa76::detail {

struct LayerConstants {
  double density[layer_count];   // rho_b = P_b·M0/(R*·TM_b), kg/m^3
  double exponent[layer_count];  // G/L_b, 0 where L_b = 0
  // For the inverses: -1/(G/L_b + extra), extra 0 for pressure and 1 for
  // density (0 where L_b = 0), and TM_b/G, m'.
  double root[2][layer_count];
  double scale_height[layer_count];
};

constexpr LayerConstants make_constants() {
  LayerConstants c{};
  for (std::size_t b = 0; b < layer_count; ++b) {
    c.density[b] = base_pressures[b] * M0 / (gas_constant * layers[b].temperature);
    const double lapse = layers[b].lapse_rate;
    c.exponent[b] = lapse == 0.0 ? 0.0 : hydrostatic_constant / lapse;
    for (int extra = 0; extra < 2; ++extra) {
      c.root[extra][b] = lapse == 0.0 ? 0.0 : -1.0 / (c.exponent[b] + extra);
    }
    c.scale_height[b] = layers[b].temperature / hydrostatic_constant;
  }
  return c;
}
inline constexpr LayerConstants layer_constants = make_constants();

// ln TM_b of each layer's base temperature, which the sloped layers'
// pressure table starts from (sloped_pressure_table.h): a head that is a
// multiple of 2^-23 and the rest, together within 2^-76 of the logarithm
// worked out to 300 bits (a test checks them against MPFR's logarithm of
// the layers' temperatures).
inline constexpr DoubleDouble log_base_temperature[layer_count] = {
    {0x1.6a767a0000000p+2, -0x1.eef6f6bc85aa3p-25},  // ln 288.15
    {0x1.5835ca8000000p+2, 0x1.616210682bbdap-28},   // ln 216.65
    {0x1.5835ca8000000p+2, 0x1.616210682bbdap-28},   // ln 216.65
    {0x1.5ba90a8000000p+2, 0x1.6c66ad4c00e17p-28},   // ln 228.65
    {0x1.6673f10000000p+2, -0x1.eb66c2d28ba49p-26},  // ln 270.65
    {0x1.6673f10000000p+2, -0x1.eb66c2d28ba49p-26},  // ln 270.65
    {0x1.579dd70000000p+2, 0x1.042f97512dccbp-26},   // ln 214.65
};

}  // namespace ussa76::detail

#endif  // USSA76_LOWER_FORMULAS_H
