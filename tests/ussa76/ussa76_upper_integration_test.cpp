// The straightforward integration of the upper atmosphere: the worked
// values, the convergence the standard states, and its refusals.
#include "ussa76/upper/integration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tests/ussa76/upper_worked_values.h"
#include "ussa76/upper/air.h"

namespace {

using ussa76::detail::upper::integrate_upper_air;
using ussa76::detail::upper::UpperAir;

constexpr double km = 1000.0;

double relative_change(double a, double b) { return std::fabs(a - b) / std::fabs(b); }

TEST(IntegrateUpperAir, WorkedValues) {
  upper_test::expect_worked_values([](double z) { return integrate_upper_air(z); });
}

// Halving the standard's steps changes no density by more than its stated
// tolerance, at the altitudes where each formula has had its effect.
TEST(IntegrateUpperAir, HalvedStepsChangeNothingBeyondTheTolerance) {
  const double altitudes[] = {100 * km, 115 * km, 150 * km, 320.5 * km, 500 * km, 1000 * km};
  for (double z : altitudes) {
    SCOPED_TRACE("z = " + std::to_string(z / km) + " km");
    const UpperAir standard = integrate_upper_air(z, 1.0);
    const UpperAir halved = integrate_upper_air(z, 0.5);
    EXPECT_EQ(standard.temperature, halved.temperature);
    for (int i = 0; i < 6; ++i) {
      SCOPED_TRACE(upper_test::species_names[i]);
      if (halved.n[i] == 0.0) {
        EXPECT_EQ(standard.n[i], 0.0);
        continue;
      }
      EXPECT_LE(relative_change(standard.n[i], halved.n[i]), upper_test::integration_tolerance);
    }
  }
}

// Fourth order: doubling the steps changes N2 and He at 1000 km (whose
// changes stand far above round-off) about 16 times as much as halving
// them. A formula switched inside a step would make it first order (2).
TEST(IntegrateUpperAir, ErrorFallsAsTheFourthPower) {
  const UpperAir doubled = integrate_upper_air(1000 * km, 2.0);
  const UpperAir standard = integrate_upper_air(1000 * km, 1.0);
  const UpperAir halved = integrate_upper_air(1000 * km, 0.5);
  for (int i : {ussa76::detail::upper::N2, ussa76::detail::upper::He}) {
    SCOPED_TRACE(upper_test::species_names[i]);
    const double coarse = relative_change(doubled.n[i], standard.n[i]);
    const double fine = relative_change(standard.n[i], halved.n[i]);
    EXPECT_GT(coarse, 10.0 * fine);
  }
}

TEST(IntegrateUpperAir, RefusesWhatItCannotIntegrate) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  struct Row {
    double z, step_scale;
    const char* why;
  };
  static const Row rows[] = {
      {std::nextafter(86 * km, 0.0), 1.0, "below 86 km"},
      {std::nextafter(1000 * km, inf), 1.0, "above 1000 km"},
      {nan, 1.0, "NaN altitude"},
      {-inf, 1.0, "infinite altitude"},
      {100 * km, 0.0, "zero steps"},
      {100 * km, -1.0, "negative steps"},
      {100 * km, nan, "NaN steps"},
      {100 * km, inf, "infinite steps"},
      {100 * km, ussa76::detail::upper::min_step_scale / 2, "too many steps"},
      {100 * km, ussa76::detail::upper::max_step_scale * 2, "too coarse steps"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.why);
    const UpperAir air = integrate_upper_air(row.z, row.step_scale);
    EXPECT_TRUE(std::isnan(air.temperature));
    for (double n : air.n) EXPECT_TRUE(std::isnan(n));
  }
}

}  // namespace
