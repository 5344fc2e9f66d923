// A day's queries against the standard's forward call: on a built profile
// (a sounding of 40 dry points, and the same with dew points), at a
// geopotential altitude and at a pressure, each against at_geopotential on
// the same altitudes, visited with an odd stride so that successive calls
// land in different segments.
#include <cstddef>
#include <vector>

#include "bench/bench_values.h"
#include "bench/ratio_table.h"
#include "ussa76/day.h"
#include "ussa76/ussa76.h"

namespace bench {
namespace {

constexpr std::size_t kSteps = 1000;
constexpr std::size_t kStride = 337;  // coprime with kSteps
constexpr std::size_t kPoints = 40;
constexpr double kTop = 30000.0;      // m'

struct Sounding {
  ussa76::Day dry = ussa76::Day::standard();
  ussa76::Day humid = ussa76::Day::standard();
  double altitude[kSteps];
  double pressure[kSteps];  // the dry profile's at those altitudes
};

const Sounding& sounding() {
  static const Sounding s = [] {
    Sounding b;
    std::vector<double> h, t, td;
    for (std::size_t i = 0; i < kPoints; ++i) {
      const double x = kTop * static_cast<double>(i) / (kPoints - 1);
      h.push_back(x);
      // A standard-like column with a wobble, so segments differ.
      t.push_back(ussa76::at_geopotential(x).temperature + ((i % 3 == 0) ? 1.5 : -0.5));
      td.push_back(t.back() - 8.0);
    }
    b.dry = ussa76::Day::profile(h.data(), t.data(), nullptr, kPoints);
    b.humid = ussa76::Day::profile(h.data(), t.data(), td.data(), kPoints);
    for (std::size_t k = 0; k < kSteps; ++k) {
      const std::size_t j = (k * kStride) % kSteps;
      b.altitude[k] = kTop * static_cast<double>(j) / (kSteps - 1);
      b.pressure[k] = b.dry.at_geopotential(b.altitude[k]).pressure;
    }
    return b;
  }();
  return s;
}

void standard(benchmark::State& state) {
  const Sounding& s = sounding();
  for (auto _ : state) {
    for (std::size_t k = 0; k < kSteps; ++k) {
      ussa76::State r = ussa76::at_geopotential(s.altitude[k]);
      benchmark::DoNotOptimize(r);
    }
  }
  count_calls(state, kSteps);
}

template <bool humid>
void profile_at_altitude(benchmark::State& state) {
  const Sounding& s = sounding();
  const ussa76::Day& day = humid ? s.humid : s.dry;
  for (auto _ : state) {
    for (std::size_t k = 0; k < kSteps; ++k) {
      ussa76::State r = day.at_geopotential(s.altitude[k]);
      benchmark::DoNotOptimize(r);
    }
  }
  count_calls(state, kSteps);
}

void profile_at_pressure(benchmark::State& state) {
  const Sounding& s = sounding();
  for (auto _ : state) {
    for (std::size_t k = 0; k < kSteps; ++k) {
      ussa76::State r = s.dry.at_pressure(s.pressure[k]);
      benchmark::DoNotOptimize(r);
    }
  }
  count_calls(state, kSteps);
}

const bool registered = [] {
  compare("Day profile at_geopotential", profile_at_altitude<false>, "at_geopotential", standard,
          2.0);
  compare("Day profile at_pressure", profile_at_pressure, "at_geopotential", standard, 2.0);
  // Humid air's pressure needs the vapour's integral: listed, not held to 2x.
  single("Day humid profile at_geopotential", profile_at_altitude<true>);
  return true;
}();

}  // namespace
}  // namespace bench
