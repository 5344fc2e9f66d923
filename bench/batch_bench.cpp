// ussa76's batch call against a loop of single calls on the same altitudes
// (-5..86 km in a scrambled order, and ascending as a grid is), for all 24
// quantities and for T, p and rho alone, the columns written in both.
#include <cstddef>
#include <vector>

#include "bench/bench_values.h"
#include "bench/ratio_table.h"
#include "ussa76/ussa76.h"

namespace bench {
namespace {

// Times two ways of filling the same output buffers with atmosphere states. Altitudes and buffers
// are built once for each visiting order, a column set picks which buffers are written, and both
// timed functions store through that set, so their results land in the same memory. A static
// initialiser pairs the functions for the ratio table.
constexpr std::size_t kCount = 4096;

struct Data {
  std::vector<double> z;
  std::vector<std::vector<double>> columns;
  std::vector<ussa76::Status> status;
  // All buffers get their full size here and are not resized later, so the raw pointers
  // columns_for takes stay valid.
  explicit Data(bool ascending)
      : z(kCount), columns(ussa76::quantity_count, std::vector<double>(kCount)), status(kCount) {
    for (std::size_t k = 0; k < kCount; ++k) {
      // 1237 is odd and kCount is a power of two, so each place comes up exactly once: 0, 1237,
      // 2474, 3711, then 4948 - 4096 = 852. Both orders therefore hold the same altitudes, ending
      // at 85999 m, just short of 86 km.
      const std::size_t place = ascending ? k : (k * 1237) % kCount;
      z[k] = -5000.0 + 90999.0 * static_cast<double>(place) / (kCount - 1);
    }
  }
};

template <bool ascending = false>
Data& data() {
  static Data d(ascending);
  return d;
}

ussa76::Columns columns_for(Data& d, bool all) {
  ussa76::Columns c;
  c.status = d.status.data();
  for (std::size_t q = 0; q < ussa76::quantity_count; ++q) {
    const auto quantity = static_cast<ussa76::Quantity>(q);
    if (all || quantity == ussa76::Quantity::T || quantity == ussa76::Quantity::p ||
        quantity == ussa76::Quantity::rho) {
      c.quantity[q] = d.columns[q].data();
    }
  }
  return c;
}

template <bool all, bool ascending = false>
void batch(benchmark::State& state) {
  Data& d = data<ascending>();
  const ussa76::Columns c = columns_for(d, all);
  for (auto _ : state) {
    ussa76::at_geometric(d.z.data(), kCount, c);
    // Makes the column stores count as observed, so the compiler can't drop them as dead.
    benchmark::ClobberMemory();
  }
  count_calls(state, kCount);
}

template <bool all, bool ascending = false>
void single(benchmark::State& state) {
  Data& d = data<ascending>();
  const ussa76::Columns c = columns_for(d, all);
  const ussa76::QuantityRange table = ussa76::quantities();
  for (auto _ : state) {
    for (std::size_t i = 0; i < kCount; ++i) {
      const ussa76::State s = ussa76::at_geometric(d.z[i]);
      c.status[i] = s.status;
      for (std::size_t q = 0; q < ussa76::quantity_count; ++q) {
        // The row number in the quantities table doubles as the column index, and its member
        // pointer picks the matching field of the state.
        if (c.quantity[q] != nullptr) c.quantity[q][i] = s.*(table[q].field);
      }
    }
    benchmark::ClobberMemory();
  }
  count_calls(state, kCount);
}

const bool registered = [] {
  compare("ussa76 batch, 24 quantities, -5..86 km", batch<true>, "single calls", single<true>, 0.6);
  compare("ussa76 batch, T p rho, -5..86 km", batch<false>, "single calls", single<false>, 0.3);
  compare("ussa76 batch, T p rho, -5..86 km ascending", batch<false, true>, "single calls",
          single<false, true>, 0.3);
  return true;
}();

}  // namespace
}  // namespace bench
