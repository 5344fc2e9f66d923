// Pressure altitude and density altitude against the forward call, per call
// in each band: from_pressure and from_density return a whole State, so
// they cost the forward call's own work plus the search for the altitude.
// Each pair runs on the same altitudes, spread evenly over the band and
// visited with an odd stride so that successive calls land in different
// layers and segments.
#include <cstddef>

#include "bench/bench_values.h"
#include "bench/ratio_table.h"
#include "ussa76/ussa76.h"

namespace bench {
namespace {

constexpr std::size_t kSteps = 1000;
constexpr std::size_t kStride = 337;  // coprime with kSteps

struct Band {
  double altitude[kSteps];  // m
  double pressure[kSteps];  // Pa, the standard's at those altitudes
  double density[kSteps];   // kg/m^3
};

Band make_band(double lowest, double highest) {
  Band b{};
  for (std::size_t k = 0; k < kSteps; ++k) {
    const std::size_t j = (k * kStride) % kSteps;
    b.altitude[k] = lowest + (highest - lowest) * static_cast<double>(j) / (kSteps - 1);
    const ussa76::State s = ussa76::at_geometric(b.altitude[k]);
    b.pressure[k] = s.pressure;
    b.density[k] = s.density;
  }
  return b;
}

// Below 86 km up to a metre short of it; above, from a metre past it.
const Band& lower() {
  static const Band b = make_band(-5000.0, 85999.0);
  return b;
}
const Band& upper() {
  static const Band b = make_band(86001.0, 1000000.0);
  return b;
}

using Values = const double (Band::*)[kSteps];

template <const Band& (*band)(), Values values, ussa76::State (*f)(double)>
void sweep(benchmark::State& state) {
  const Band& b = band();
  const double* v = b.*values;
  for (auto _ : state) {
    for (std::size_t k = 0; k < kSteps; ++k) {
      ussa76::State s = f(v[k]);
      benchmark::DoNotOptimize(s);
    }
  }
  count_calls(state, kSteps);
}

ussa76::State forward(double z) { return ussa76::at_geometric(z); }

const bool registered = [] {
  using B = Band;
  compare("from_pressure -5..86 km", sweep<lower, &B::pressure, ussa76::from_pressure>,
          "at_geometric", sweep<lower, &B::altitude, forward>, 2.0);
  compare("from_density -5..86 km", sweep<lower, &B::density, ussa76::from_density>,
          "at_geometric", sweep<lower, &B::altitude, forward>, 2.0);
  compare("from_pressure 86..1000 km", sweep<upper, &B::pressure, ussa76::from_pressure>,
          "at_geometric", sweep<upper, &B::altitude, forward>, 2.0);
  compare("from_density 86..1000 km", sweep<upper, &B::density, ussa76::from_density>,
          "at_geometric", sweep<upper, &B::altitude, forward>, 2.0);
  return true;
}();

}  // namespace
}  // namespace bench
