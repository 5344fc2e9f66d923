// The baselines: every call starts from the standard's defining values.
#include "bench/ussa76_baseline.h"

#include <cmath>
#include <limits>

#include "ussa76/altitude.h"
#include "ussa76/constants.h"
#include "ussa76/derived.h"
#include "ussa76/lower_atmosphere.h"
#include "ussa76/lower_layers.h"
#include "ussa76/states.h"
#include "ussa76/upper_air.h"

namespace bench {

using namespace ussa76::detail;

ussa76::State lower_walking_the_layers(double z) {
  const double h = geopotential_from_geometric(z);
  double tm = T0, p = P0;
  std::size_t b = 0;
  for (; b + 1 < layer_count && h >= layers[b + 1].base; ++b) {
    const Layer& l = layers[b];
    const double top = layers[b + 1].temperature;
    p = l.lapse_rate == 0.0
            ? p * std::exp(-hydrostatic_constant * (layers[b + 1].base - l.base) / tm)
            : p * std::pow(tm / top, hydrostatic_constant / l.lapse_rate);
    tm = top;
  }
  const Layer& l = layers[b];
  const double t_m = tm + l.lapse_rate * (h - l.base);
  ussa76::State s;
  s.pressure = l.lapse_rate == 0.0 ? p * std::exp(-hydrostatic_constant * (h - l.base) / tm)
                                   : p * std::pow(tm / t_m, hydrostatic_constant / l.lapse_rate);
  const double ratio = molar_ratio_at(z);
  s.geometric_altitude = z;
  s.geopotential_altitude = h;
  s.molecular_temperature = t_m;
  s.temperature = t_m * ratio;
  s.molar_mass = M0 * ratio;
  s.density = s.pressure * M0 / (gas_constant * t_m);
  s.gravity = gravity_at(z);
  s.number_density = avogadro * s.pressure / (gas_constant * s.temperature);
  fill_kinetic_quantities(s);
  fill_transport_quantities(s);
  s.status = ussa76::Status::ok;
  return s;
}

ussa76::State upper_integrating(double z) {
  return upper_state(z, geopotential_from_geometric(z), integrate_upper_air(z, 1.0));
}

}  // namespace bench
