// Airspeeds from CAS against one forward call of the standard below 86 km:
// the most common air-data computation, all four speeds and both pressures
// from a calibrated airspeed at a static pressure and temperature, should
// cost no more than looking the standard up once. The conditions sweep
// -5..86 km and flight Mach 0.1..2 (the CAS of each worked out beforehand),
// so every call succeeds and nearly half fly supersonic; the forward call
// runs on the same altitudes. Pressure altitude against the forward call is
// listed beside them.
//
// Then the calls over arrays against a loop of single calls that fills the
// same columns: airspeeds from CAS with TAS alone asked for and with all
// six outputs.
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

// Columns the array calls and their single-call loops both fill.
struct Outputs {
  double column[airdata::output_count][kSteps];
  airdata::Status status[kSteps];
};
Outputs& outputs() {
  static Outputs o;
  return o;
}

airdata::AirspeedColumns columns_of(Outputs& o, bool all) {
  airdata::AirspeedColumns c;
  c.status = o.status;
  for (std::size_t k = 0; k < airdata::output_count; ++k) {
    if (all || k == static_cast<std::size_t>(airdata::Output::tas)) c.output[k] = o.column[k];
  }
  return c;
}

template <bool all>
void single_calls_into_columns(benchmark::State& state) {
  const Conditions& c = conditions();
  Outputs& o = outputs();
  for (auto _ : state) {
    for (std::size_t k = 0; k < kSteps; ++k) {
      const airdata::Airspeeds a =
          airdata::airspeeds(airdata::Speed::cas, c.cas[k], c.pressure[k], c.temperature[k]);
      o.status[k] = a.status;
      o.column[2][k] = a.tas;
      if (all) {
        o.column[0][k] = a.cas;
        o.column[1][k] = a.eas;
        o.column[3][k] = a.mach;
        o.column[4][k] = a.impact_pressure;
        o.column[5][k] = a.dynamic_pressure;
      }
    }
    benchmark::DoNotOptimize(o.column[2][kSteps - 1]);
    benchmark::ClobberMemory();
  }
  count_calls(state, kSteps);
}

template <bool all>
void array_call(benchmark::State& state) {
  const Conditions& c = conditions();
  Outputs& o = outputs();
  const airdata::AirspeedColumns columns = columns_of(o, all);
  for (auto _ : state) {
    airdata::airspeeds(airdata::Speed::cas, c.cas, c.pressure, c.temperature, kSteps, columns);
    benchmark::DoNotOptimize(o.column[2][kSteps - 1]);
    benchmark::ClobberMemory();
  }
  count_calls(state, kSteps);
}

const bool registered = [] {
  compare("airspeeds from CAS", airspeeds_from_cas, "at_geometric", forward, 1.0);
  compare("airdata pressure_altitude", pressure_altitude, "at_geometric", forward, 1.0);
  compare("airspeeds over arrays, TAS alone", array_call<false>, "single calls",
          single_calls_into_columns<false>, 1.0);
  compare("airspeeds over arrays, 6 outputs", array_call<true>, "single calls",
          single_calls_into_columns<true>, 1.0);
  return true;
}();

}  // namespace
}  // namespace bench
