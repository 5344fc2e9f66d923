// atmos across its whole range, from 5 km below sea level to 86 km, in
// steps that visit every layer.
#include "bench/bench_values.h"
#include "bench/ratio_table.h"
#include "calc/atmos.h"

namespace bench {
namespace {

constexpr std::size_t kSteps = 1000;

void atmos_range(benchmark::State& state) {
  for (auto _ : state) {
    for (std::size_t k = 0; k < kSteps; ++k) {
      calc::atmos(-5.0 + 91.0 * static_cast<double>(k) / (kSteps - 1));
      benchmark::DoNotOptimize(calc::sigma);
    }
  }
  count_calls(state, kSteps);
}

const bool registered = [] {
  single("atmos -5..86 km (per call)", atmos_range);
  return true;
}();

}  // namespace
}  // namespace bench
