// ndec against the same trial search on snprintf and strtod, on a value
// that stops at the first pass (1000.0 with lf) and on one that takes all
// ten (10^11 + 1 with le).
#include "bench/bench_values.h"
#include "bench/ndec_baseline.h"
#include "bench/ndec_mix.h"
#include "bench/ratio_table.h"
#include "valueio/valueio.h"

namespace bench {
namespace {

// Asks for the count once before timing: a run whose search stops at another pass than `expected`
// would time different work, so it ends with an error and prints no ratio. `ours` is a template
// constant, so each instantiation times one search.
template <bool ours>
void search(benchmark::State& state, double value, const char* conversion, int expected) {
  if ((ours ? valueio::ndec(&value, conversion) : ndec_with_snprintf(&value, conversion)) !=
      expected) {
    state.SkipWithError("the search gives another count than the benchmark expects");
    return;
  }
  for (auto _ : state) {
    // Handing out the address makes the compiler assume that `value` may have changed, so it can't
    // fold the search into a constant or move it out of the loop.
    benchmark::DoNotOptimize(&value);
    int n = ours ? valueio::ndec(&value, conversion) : ndec_with_snprintf(&value, conversion);
    benchmark::DoNotOptimize(n);
  }
  count_calls(state, 1);
}

// 1000.0 prints as "1000" with no decimals and reads back exactly, hence 0. 1e11 + 1 in e notation
// is 1.00000000001e11 and needs 11 decimals; at 9 it still reads back as 1e11, off by 1, so every
// pass fails and the count is 10.
void ours_once(benchmark::State& s) { search<true>(s, 1000.0, "lf", 0); }
void base_once(benchmark::State& s) { search<false>(s, 1000.0, "lf", 0); }
void ours_all(benchmark::State& s) { search<true>(s, 1e11 + 1, "le", 10); }
void base_all(benchmark::State& s) { search<false>(s, 1e11 + 1, "le", 10); }

// The whole mix of real calls, per call.
using Search = int (*)(const void*, const char*) noexcept;

// Both contenders come through the same function pointer, so the cost of the indirect call falls
// on each alike. The mix is fetched before the loop, which keeps building it out of the timing.
void mix_with(benchmark::State& state, Search search) {
  std::size_t n = 0;
  const NdecCall* calls = ndec_mix(n);
  for (auto _ : state) {
    for (std::size_t k = 0; k < n; ++k) {
      int count = search(calls[k].value, calls[k].conversion);
      benchmark::DoNotOptimize(count);
    }
  }
  count_calls(state, n);
}

void ours_mix(benchmark::State& s) { mix_with(s, valueio::ndec); }
void to_chars_mix(benchmark::State& s) { mix_with(s, ndec_with_to_chars); }
void ours_all_to_chars(benchmark::State& s) {
  double value = 1e11 + 1;
  for (auto _ : s) {
    benchmark::DoNotOptimize(&value);
    int n = valueio::ndec(&value, "le");
    benchmark::DoNotOptimize(n);
  }
  count_calls(s, 1);
}
void to_chars_all(benchmark::State& s) {
  double value = 1e11 + 1;
  for (auto _ : s) {
    benchmark::DoNotOptimize(&value);
    int n = ndec_with_to_chars(&value, "le");
    benchmark::DoNotOptimize(n);
  }
  count_calls(s, 1);
}

// Initializing this constant is what registers the pairs. The target 0.5 asks ndec to take at most
// half the baseline's time.
const bool registered = [] {
  compare("ndec real mix", ours_mix, "to_chars+from_chars", to_chars_mix, 0.5);
  compare("ndec 1e11+1 le vs to_chars", ours_all_to_chars, "to_chars+from_chars", to_chars_all,
          0.5);
  compare("ndec 1000.0 lf (1 pass)", ours_once, "snprintf+strtod", base_once, 0.5);
  compare("ndec 1e11+1 le (10 passes)", ours_all, "snprintf+strtod", base_all, 0.5);
  return true;
}();

}  // namespace
}  // namespace bench
