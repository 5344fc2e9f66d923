// The baselines: every call starts from the standard's defining values.
#include "bench/ussa76_baseline.h"

#include <cmath>
#include <limits>

#include "ussa76/altitude.h"
#include "ussa76/constants.h"
#include "ussa76/derived.h"
#include "ussa76/lower_atmosphere.h"
#include "ussa76/lower_formulas.h"
#include "ussa76/lower_layers.h"
#include "ussa76/state_builder.h"
#include "ussa76/upper/integration.h"
#include "ussa76/upper/state.h"

namespace bench {

using namespace ussa76::detail;

namespace {
// Gives the C library's exp as one plain function that can be named as a template argument below.
double system_exp(double x) noexcept { return std::exp(x); }
}  // namespace

// Carries the temperature and pressure at the base of the current layer upwards from T0 and P0.
// When h lies below the second layer's base, sea level and under included, no step is taken and
// the first layer's formulas apply directly.
ussa76::State lower_walking_the_layers(double z) {
  const double h = geopotential_from_geometric(z);
  double tm = T0, p = P0;
  std::size_t b = 0;
  // The test on b + 1 comes first so that layers[b + 1] stays in range; the last layer has no top.
  // An h equal to a base belongs to the layer above it.
  for (; b + 1 < layer_count && h >= layers[b + 1].base; ++b) {
    const Layer& l = layers[b];
    const double top = layers[b + 1].temperature;
    // A layer of constant temperature needs the exponential, since the power form would divide by
    // a zero lapse rate. `tm` must still be the temperature at the bottom here, so it moves to
    // `top` only afterwards.
    p = l.lapse_rate == 0.0
            ? p * std::exp(-hydrostatic_constant * (layers[b + 1].base - l.base) / tm)
            : p * std::pow(tm / top, hydrostatic_constant / l.lapse_rate);
    tm = top;
  }
  const Layer& l = layers[b];
  const double t_m = tm + l.lapse_rate * (h - l.base);
  const double pressure = l.lapse_rate == 0.0
                              ? p * std::exp(-hydrostatic_constant * (h - l.base) / tm)
                              : p * std::pow(tm / t_m, hydrostatic_constant / l.lapse_rate);
  const double ratio = molar_ratio_at(z);
  const double temperature = t_m * ratio;
  const double molar_mass = M0 * ratio;
  // Temperature and molar mass carry the same ratio, which cancels in the gas law, so t_m with M0
  // gives the density. The number density below has no molar mass in it and needs `temperature`
  // itself.
  const double density = pressure * M0 / (gas_constant * t_m);
  const StateBasis basis{z,
                         h,
                         temperature,
                         t_m,
                         pressure,
                         density,
                         gravity_at(z),
                         molar_mass,
                         avogadro * pressure / (gas_constant * temperature)};
  return make_state(basis, transport_quantities(temperature, molar_mass, density), no_species);
}

ussa76::State lower_with_system_functions(double z) {
  const double h = geopotential_from_geometric(z);
  std::size_t b = 0;
  // Counts the bases at or below h, which is the layer's index as long as the bases ascend: if h
  // has reached layers 1 and 2 but not 3, b is 2. Unlike the walk, it goes through all layers for
  // every h.
  for (std::size_t i = 1; i < layer_count; ++i) b += static_cast<std::size_t>(h >= layers[i].base);
  const Layer& l = layers[b];
  const double tm = l.temperature + l.lapse_rate * (h - l.base);
  // The base pressure and the exponent are looked up instead of worked out, so one exp or pow is
  // left for the pressure.
  const double pressure =
      l.lapse_rate != 0.0
          ? base_pressures[b] * std::pow(l.temperature / tm, layer_constants.exponent[b])
          : base_pressures[b] * std::exp(-hydrostatic_constant * (h - l.base) / l.temperature);
  const double ratio = molar_ratio_at(z);
  const double temperature = tm * ratio;
  const double molar_mass = M0 * ratio;
  const double density = pressure * M0 / (gas_constant * tm);
  const StateBasis basis{z,           h,       temperature,   tm,
                         pressure,    density, gravity_at(z), molar_mass,
                         avogadro * pressure / (gas_constant * temperature)};
  // system_exp goes in here too, so that the transport quantities also use the C library's exp.
  return make_state(basis, transport_quantities_with<system_exp>(temperature, molar_mass, density),
                    no_species);
}

// Integrates anew on each call; upper_state then makes the State from that result and both
// altitudes.
ussa76::State upper_integrating(double z) {
  return upper::upper_state(z, geopotential_from_geometric(z), upper::integrate_upper_air(z, 1.0));
}

}  // namespace bench
