// The upper atmosphere, 86 to 1000 km: the fast path (tables and
// interpolation) across its whole range, against the straightforward
// integration from 86 km at a few altitudes.
#include "bench/bench_values.h"
#include "bench/ratio_table.h"
#include "ussa76/upper/air.h"
#include "ussa76/upper/integration.h"

namespace bench {
namespace {

constexpr std::size_t kUpperSteps = 1000;
constexpr double kBase = 86000.0;   // m
constexpr double kSpan = 914000.0;  // m, to 1000 km

void upper_air_range(benchmark::State& state) {
  ussa76::detail::upper::upper_air(kBase);  // the tables are made on first use
  for (auto _ : state) {
    for (std::size_t k = 0; k < kUpperSteps; ++k) {
      // An odd stride, so that successive calls land in different segments.
      const std::size_t j = (k * 337) % kUpperSteps;
      const double z = kBase + kSpan * static_cast<double>(j) / (kUpperSteps - 1);
      benchmark::DoNotOptimize(ussa76::detail::upper::upper_air(z));
    }
  }
  count_calls(state, kUpperSteps);
}

// The straightforward evaluation costs about the integration to the
// altitude (and on to 500 km from 150 km): four altitudes that span it.
constexpr double kIntegrated[] = {100000.0, 150000.0, 500000.0, 1000000.0};
constexpr std::size_t kIntegratedCount = sizeof kIntegrated / sizeof kIntegrated[0];

void integrate_upper_air_few(benchmark::State& state) {
  for (auto _ : state) {
    for (double z : kIntegrated) benchmark::DoNotOptimize(ussa76::detail::upper::integrate_upper_air(z));
  }
  count_calls(state, kIntegratedCount);
}

const bool registered = [] {
  // The tables must pay for themselves many times over: a call at most a
  // hundredth of an integration.
  compare("upper air (per call)", upper_air_range, "integrate", integrate_upper_air_few, 0.01);
  return true;
}();

}  // namespace
}  // namespace bench
