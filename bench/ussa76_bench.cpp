// The standard atmosphere library per call: below and above 86 km, and
// against straightforward evaluations of the same equations. Altitudes are
// spread evenly over each band so every layer and segment is visited.
#include <cstddef>

#include "bench/bench_values.h"
#include "bench/ratio_table.h"
#include "bench/ussa76_baseline.h"
#include "ussa76/ussa76.h"

namespace bench {
namespace {

constexpr double kLowest = -5000.0, kBoundary = 86000.0, kHighest = 1000000.0;  // m
constexpr std::size_t kSteps = 1000;
// Integrating from 86 km costs about a millisecond a call: fewer altitudes.
constexpr std::size_t kIntegrationSteps = 8;

double lower_altitude(std::size_t k, std::size_t steps) {
  return kLowest + (kBoundary - 1.0 - kLowest) * static_cast<double>(k) / (steps - 1);
}
double upper_altitude(std::size_t k, std::size_t steps) {
  return kBoundary + (kHighest - kBoundary) * static_cast<double>(k) / (steps - 1);
}

template <ussa76::State (*f)(double), double (*altitude)(std::size_t, std::size_t),
          std::size_t steps>
void sweep(benchmark::State& state) {
  for (auto _ : state) {
    for (std::size_t k = 0; k < steps; ++k) {
      ussa76::State s = f(altitude(k, steps));
      benchmark::DoNotOptimize(s);
    }
  }
  count_calls(state, steps);
}

ussa76::State library(double z) { return ussa76::at_geometric(z); }

void pressure_altitude(benchmark::State& state) {
  for (auto _ : state) {
    for (std::size_t k = 0; k < kSteps; ++k) {
      ussa76::State s = ussa76::from_pressure(library(upper_altitude(k, kSteps)).pressure);
      benchmark::DoNotOptimize(s);
    }
  }
  count_calls(state, kSteps);
}

const bool registered = [] {
  compare("ussa76 86..1000 km", sweep<library, upper_altitude, kSteps>, "below 86 km",
          sweep<library, lower_altitude, kSteps>, 3.0);
  compare("ussa76 below 86 km", sweep<library, lower_altitude, kSteps>, "walking layers",
          sweep<lower_walking_the_layers, lower_altitude, kSteps>, 1.0);
  compare("ussa76 below 86 km, own exp and pow", sweep<library, lower_altitude, kSteps>,
          "C library exp and pow",
          sweep<lower_with_system_functions, lower_altitude, kSteps>, 1.0);
  compare("ussa76 upper, tables", sweep<library, upper_altitude, kIntegrationSteps>, "integrating",
          sweep<upper_integrating, upper_altitude, kIntegrationSteps>, 0.01);
  single("ussa76 from_pressure 86..1000 km (per call, with at_geometric)", pressure_altitude);
  return true;
}();

}  // namespace
}  // namespace bench
