// The values the benchmarks print: the same array for ours and the
// baseline, fixed from run to run.
#ifndef BENCH_BENCH_VALUES_H
#define BENCH_BENCH_VALUES_H

#include <benchmark/benchmark.h>

#include <cstddef>

namespace bench {

constexpr std::size_t kValueCount = 256;

// Reals from 1e-8 to 1e8 in magnitude, both signs, spread evenly over the
// decades with arbitrary digits, led by values the report prints.
const double* real_values();

// Counts `calls` measured calls per iteration, so the table shows the time
// of one call.
inline void count_calls(benchmark::State& state, std::size_t calls) {
  state.counters["calls"] = static_cast<double>(calls);
  state.SetItemsProcessed(static_cast<benchmark::IterationCount>(calls) * state.iterations());
}

}  // namespace bench

#endif  // BENCH_BENCH_VALUES_H
