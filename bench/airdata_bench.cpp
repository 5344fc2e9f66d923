// Airspeeds from CAS against one forward call of the standard below 86 km:
// the most common air-data computation, all four speeds and both pressures
// from a calibrated airspeed at a static pressure and temperature, should
// cost no more than looking the standard up once. The conditions sweep
// -5..86 km and flight Mach 0.1..2 (the CAS of each worked out beforehand),
// so every call succeeds and nearly half fly supersonic; the forward call
// runs on the same altitudes. Pressure altitude against the forward call is
// listed beside them.
#include <cstddef>

#include "airdata/airdata.h"
#include "bench/bench_values.h"
#include "bench/ratio_table.h"
#include "ussa76/ussa76.h"

namespace bench {
namespace {

constexpr std::size_t kSteps = 1000;
constexpr std::size_t kStride = 337;  // coprime with kSteps

struct Conditions {
  double altitude[kSteps];     // m, geometric
  double pressure[kSteps];     // Pa
  double temperature[kSteps];  // K
  double cas[kSteps];          // m/s
};

const Conditions& conditions() {
  static const Conditions c = [] {
    Conditions c{};
    for (std::size_t k = 0; k < kSteps; ++k) {
      const double f = static_cast<double>((k * kStride) % kSteps) / (kSteps - 1);
      c.altitude[k] = -5000.0 + 90999.0 * f;
      const ussa76::State s = ussa76::at_geometric(c.altitude[k]);
      c.pressure[k] = s.pressure;
      c.temperature[k] = s.temperature;
      const double mach = 0.1 + 1.9 * static_cast<double>((k * 7919) % kSteps) / (kSteps - 1);
      c.cas[k] = airdata::airspeeds(airdata::Speed::mach, mach, c.pressure[k], c.temperature[k]).cas;
    }
    return c;
  }();
  return c;
}

void airspeeds_from_cas(benchmark::State& state) {
  const Conditions& c = conditions();
  for (auto _ : state) {
    for (std::size_t k = 0; k < kSteps; ++k) {
      airdata::Airspeeds a =
          airdata::airspeeds(airdata::Speed::cas, c.cas[k], c.pressure[k], c.temperature[k]);
      benchmark::DoNotOptimize(a);
    }
  }
  count_calls(state, kSteps);
}

void pressure_altitude(benchmark::State& state) {
  const Conditions& c = conditions();
  for (auto _ : state) {
    for (std::size_t k = 0; k < kSteps; ++k) {
      airdata::Value h = airdata::pressure_altitude(c.pressure[k]);
      benchmark::DoNotOptimize(h);
    }
  }
  count_calls(state, kSteps);
}

void forward(benchmark::State& state) {
  const Conditions& c = conditions();
  for (auto _ : state) {
    for (std::size_t k = 0; k < kSteps; ++k) {
      ussa76::State s = ussa76::at_geometric(c.altitude[k]);
      benchmark::DoNotOptimize(s);
    }
  }
  count_calls(state, kSteps);
}

const bool registered = [] {
  compare("airspeeds from CAS", airspeeds_from_cas, "at_geometric", forward, 1.0);
  compare("airdata pressure_altitude", pressure_altitude, "at_geometric", forward, 1.0);
  return true;
}();

}  // namespace
}  // namespace bench
