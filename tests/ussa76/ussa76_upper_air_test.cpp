// The fast upper atmosphere: the worked values, its edges, and agreement with
// the straightforward integration everywhere in 86..1000 km.
#include "ussa76/upper/air.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "tests/ussa76/upper_worked_values.h"
#include "ussa76/upper/integration.h"
#include "ussa76/upper/temperature.h"

namespace {

using ussa76::detail::upper::integrate_upper_air;
using ussa76::detail::upper::UpperAir;
using ussa76::detail::upper::upper_air;
using upper_test::quantity_of;

constexpr double km = 1000.0;
// What the fast path must keep against a converged integration.
constexpr double fast_tolerance = 1e-8;

void expect_close(const UpperAir& actual, const UpperAir& reference, double z) {
  SCOPED_TRACE("z = " + std::to_string(z) + " m");
  EXPECT_EQ(actual.temperature, reference.temperature);
  using ussa76::Quantity;
  for (Quantity q : {Quantity::nN2, Quantity::nO, Quantity::nO2, Quantity::nAr, Quantity::nHe,
                     Quantity::nH, Quantity::p, Quantity::rho}) {
    SCOPED_TRACE(ussa76::info(q).short_name);
    const double want = quantity_of(reference, z, q);
    EXPECT_NEAR(quantity_of(actual, z, q), want, fast_tolerance * want);
  }
}

TEST(UpperAir, WorkedValues) {
  upper_test::expect_worked_values([](double z) { return upper_air(z); });
}

TEST(UpperAir, BaseIsTheBoundaryValues) {
  const UpperAir air = upper_air(86 * km);
  const double boundary[6] = {1.129794e20, 8.6e16, 3.030898e19, 1.351400e18, 7.5817e14, 0};
  EXPECT_EQ(air.temperature, 186.8673);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(upper_test::species_names[i]);
    EXPECT_DOUBLE_EQ(air.n[i], boundary[i]);
  }
}

TEST(UpperAir, HydrogenFrom150km) {
  EXPECT_EQ(upper_air(std::nextafter(150 * km, 0.0)).n[ussa76::detail::upper::H], 0.0);
  EXPECT_GT(upper_air(150 * km).n[ussa76::detail::upper::H], 3e11);
  // Its boundary value at 500 km is where its integrals are referred to.
  EXPECT_NEAR(upper_air(500 * km).n[ussa76::detail::upper::H], 8e10, 8e10 * 1e-14);
}

TEST(UpperAir, OutsideTheUpperAtmosphereIsNaN) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  const double outside[] = {std::nextafter(86 * km, 0.0), std::nextafter(1000 * km, inf),
                            0.0, -inf, inf, std::numeric_limits<double>::quiet_NaN()};
  for (double z : outside) {
    SCOPED_TRACE("z = " + std::to_string(z));
    const UpperAir air = upper_air(z);
    EXPECT_TRUE(std::isnan(air.temperature));
    for (double n : air.n) EXPECT_TRUE(std::isnan(n));
  }
  const UpperAir top = upper_air(1000 * km);
  EXPECT_TRUE(std::isfinite(top.temperature));
  for (double n : top.n) EXPECT_TRUE(std::isfinite(n) && n > 0);
}

// At the segment boundaries (both sides), between nodes and in the middle
// of segments, against the straightforward integration with halved steps:
// a converged one, 8.6e-11 from its limit.
TEST(UpperAir, AgreesWithIntegrationAtSelectedAltitudes) {
  const double altitudes[] = {86 * km, 90.975 * km, std::nextafter(91 * km, 0.0), 91 * km,
                              97.0251 * km, 100 * km, 100.025 * km, std::nextafter(110 * km, 0.0),
                              110 * km, 114.99 * km, 115 * km, 120.025 * km,
                              std::nextafter(150 * km, 0.0), 150.125 * km, 499.875 * km,
                              500 * km, 500.125 * km, 999.875 * km, 1000 * km};
  for (double z : altitudes) expect_close(upper_air(z), integrate_upper_air(z, 0.5), z);
}

// Densely: every node (every 50 m to 150 km, every 250 m above), the middle
// of every interval between nodes, and both sides of every boundary,
// against one integration with halved steps that stops at each sample.
TEST(UpperAir, AgreesWithIntegrationEverywhere) {
  namespace d = ussa76::detail::upper;
  std::vector<double> samples;
  const double bounds[] = {86, 91, 95, 97, 100, 110, 115, 120, 150, 500, 1000};
  for (int s = 0; s + 1 < 11; ++s) {
    const double quarter_node = bounds[s] < 150 ? 25.0 : 125.0;  // m
    const double lo = bounds[s] * km, hi = bounds[s + 1] * km;
    for (double z = lo; z < hi; z += quarter_node) samples.push_back(z);
    samples.push_back(std::nextafter(hi, 0.0));
  }
  samples.push_back(1000 * km);

  const double t11 = d::upper_temperature(500 * km).t;
  d::Integrals to_top{};
  d::integrate_between(to_top, 86 * km, 500 * km, 0.5, t11);
  const d::HydrogenTop top =
      d::hydrogen_top(t11, to_top.v[d::hydrogen_g], to_top.v[d::hydrogen_f]);

  d::Integrals y{};
  double at = 86 * km;
  int failures = 0;
  for (double z : samples) {
    d::integrate_between(y, at, z, 0.5, t11);
    at = z;
    const UpperAir reference = d::upper_densities(z, d::upper_temperature(z).t, y, top);
    const UpperAir fast = upper_air(z);
    for (int i = 0; i < 6; ++i) {
      const bool close = std::fabs(fast.n[i] - reference.n[i]) <= fast_tolerance * reference.n[i];
      if (!close && ++failures <= 10) {
        ADD_FAILURE() << upper_test::species_names[i] << " at z = " << z << " m: " << fast.n[i]
                      << " vs " << reference.n[i];
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

// The tables are made on first use: many threads asking at once all get
// the same answers as one thread asking later.
TEST(UpperAir, FirstUseFromManyThreads) {
  constexpr int thread_count = 8;
  constexpr int per_thread = 64;
  auto altitude = [](int t, int k) { return 86 * km + (t * per_thread + k) * 1700.0; };
  std::vector<UpperAir> results(thread_count * per_thread);
  std::vector<std::thread> threads;
  for (int t = 0; t < thread_count; ++t) {
    threads.emplace_back([&results, &altitude, t] {
      for (int k = 0; k < per_thread; ++k) results[t * per_thread + k] = upper_air(altitude(t, k));
    });
  }
  for (std::thread& th : threads) th.join();
  for (int t = 0; t < thread_count; ++t) {
    for (int k = 0; k < per_thread; ++k) {
      const UpperAir again = upper_air(altitude(t, k));
      const UpperAir& first = results[t * per_thread + k];
      EXPECT_EQ(first.temperature, again.temperature);
      for (int i = 0; i < 6; ++i) EXPECT_EQ(first.n[i], again.n[i]);
    }
  }
}

}  // namespace
