// The upper atmosphere's four temperature segments: worked values, the
// segment each altitude falls in, and continuity of T and dT/dZ.
#include "ussa76/upper/temperature.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using ussa76::detail::upper::temperature_segment;
using ussa76::detail::upper::TemperatureSegment;
using ussa76::detail::upper::upper_temperature;

constexpr double km = 1000.0;

TEST(UpperTemperature, WorkedValues) {
  struct Row {
    double z, t, dt_dz;  // m, K, K/m (NaN: not worked)
  };
  // 10 significant digits from the standard's worked values; the gradients
  // worked by hand from the segment formulas.
  static const Row rows[] = {
      {86 * km, 186.8673, 0.0},
      {90 * km, 186.8673, 0.0},
      {100 * km, 195.0813443, 0.0019354124538850546},
      {110 * km, 240.0, 0.012},
      {115 * km, 300.0, 0.012},
      {120 * km, 360.0, 0.012},
      {150 * km, 634.3920331, std::nan("")},
      {500 * km, 999.2356018, std::nan("")},
      {1000 * km, 999.9996856, std::nan("")},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("z = " + std::to_string(r.z / km) + " km");
    const auto temp = upper_temperature(r.z);
    EXPECT_NEAR(temp.t, r.t, 5e-8);  // half a unit of the 10th digit
    if (!std::isnan(r.dt_dz)) {
      EXPECT_NEAR(temp.dt_dz, r.dt_dz, 1e-15);
    }
  }
}

TEST(UpperTemperature, SegmentsIncludeTheirLowerBoundary) {
  struct Row {
    double z;
    TemperatureSegment segment;
  };
  static const Row rows[] = {
      {86 * km, TemperatureSegment::isothermal},
      {std::nextafter(91 * km, 0.0), TemperatureSegment::isothermal},
      {91 * km, TemperatureSegment::elliptical},
      {std::nextafter(110 * km, 0.0), TemperatureSegment::elliptical},
      {110 * km, TemperatureSegment::linear},
      {std::nextafter(120 * km, 0.0), TemperatureSegment::linear},
      {120 * km, TemperatureSegment::exponential},
      {1000 * km, TemperatureSegment::exponential},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("z = " + std::to_string(r.z) + " m");
    EXPECT_EQ(temperature_segment(r.z), r.segment);
  }
}

// At each boundary the formula below and the formula above agree. At 91 and
// 120 km they do exactly, up to rounding. At 110 km the ellipse's 7-digit
// constants leave them apart: half a unit of the last digit of its altitude
// semi-axis (19.9429 km) moves T there by 5.7e-4 K and dT/dZ by 3.3e-7 K/m.
TEST(UpperTemperature, ContinuousAtTheSegmentBoundaries) {
  struct Row {
    double z;
    TemperatureSegment below;
    double t_tolerance;      // K
    double slope_tolerance;  // K/m
  };
  static const Row rows[] = {
      {91 * km, TemperatureSegment::isothermal, 1e-12, 1e-18},
      {110 * km, TemperatureSegment::elliptical, 5.7e-4, 3.3e-7},
      {120 * km, TemperatureSegment::linear, 1e-12, 1e-18},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("z = " + std::to_string(r.z / km) + " km");
    const auto from_below = upper_temperature(r.z, r.below);
    const auto at = upper_temperature(r.z);
    EXPECT_NE(temperature_segment(r.z), r.below);
    EXPECT_NEAR(from_below.t, at.t, r.t_tolerance);
    EXPECT_NEAR(from_below.dt_dz, at.dt_dz, r.slope_tolerance);
    // And the last double below the boundary is the formula below.
    const auto just_below = upper_temperature(std::nextafter(r.z, 0.0));
    EXPECT_NEAR(just_below.t, from_below.t, 1e-9);
    EXPECT_NEAR(just_below.dt_dz, from_below.dt_dz, 1e-15);
  }
}

// The exospheric segment approaches 1000 K from below, rising throughout.
TEST(UpperTemperature, RisesTowardTheExosphericTemperature) {
  double previous = upper_temperature(120 * km).t;
  for (double z = 125 * km; z <= 1000 * km; z += 5 * km) {
    SCOPED_TRACE("z = " + std::to_string(z / km) + " km");
    const auto temp = upper_temperature(z);
    EXPECT_GT(temp.t, previous);
    EXPECT_LT(temp.t, 1000.0);
    EXPECT_GT(temp.dt_dz, 0.0);
    previous = temp.t;
  }
}

}  // namespace
