// Continuity at every boundary of the layers, of the molecular-weight table
// and of the upper atmosphere's temperature segments, including 86 km; and
// pressure and density strictly falling with altitude within each of the
// two atmospheres.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/ussa76/support.h"

namespace {

using ussa76::Quantity;
using ussa76::State;

constexpr double r0 = 6356766.0;

// Where the lower and the upper atmosphere meet, the upper atmosphere's
// rounded boundary densities leave a mismatch of their own: 1.08e-5 in
// pressure (0.3733805 Pa from below, 0.3733845 Pa from above), 8.1e-6 in
// density and number density.
constexpr double kMismatchAt86km = 1.1e-5;
// Everywhere else the formulas meet exactly; only rounding and the one-ulp
// step across the boundary remain.
constexpr double kRounding = 1e-9;
// The upper atmosphere comes from interpolated tables that agree with the
// integration to 1e-8.
constexpr double kUpperTables = 1e-8;

// The quantities defined on both sides of a boundary at z.
bool compared(Quantity q, double z) {
  return ussa76_test::defined_at(q, std::nextafter(z, 0.0)) && ussa76_test::defined_at(q, z) &&
         q != Quantity::Z && q != Quantity::H;
}

void expect_continuous(const State& below, const State& at, double tolerance, double z) {
  ASSERT_EQ(below.status, ussa76::Status::ok);
  ASSERT_EQ(at.status, ussa76::Status::ok);
  for (std::size_t i = 0; i < ussa76::quantity_count; ++i) {
    const ussa76::QuantityInfo& q = ussa76::quantities()[i];
    if (!compared(q.quantity, z)) continue;
    EXPECT_LE(ussa76_test::relative_difference(below.*q.field, at.*q.field), tolerance)
        << q.short_name << ": " << below.*q.field << " below, " << at.*q.field << " at";
  }
}

TEST(Ussa76Continuity, AtEveryLayerBaseAndMolecularWeightEntry) {
  const double layer_bases[] = {11000, 20000, 32000, 47000, 51000, 71000};  // m'
  for (double h : layer_bases) {
    SCOPED_TRACE("layer base H " + std::to_string(h));
    expect_continuous(ussa76::at_geopotential(std::nextafter(h, 0.0)), ussa76::at_geopotential(h),
                      kRounding, r0 * h / (r0 - h));
  }
  for (int i = 0; i <= 11; ++i) {
    const double z = 80000.0 + 500.0 * i;
    SCOPED_TRACE("molecular-weight entry Z " + std::to_string(z));
    expect_continuous(ussa76::at_geometric(std::nextafter(z, 0.0)), ussa76::at_geometric(z),
                      kRounding, z);
  }
}

TEST(Ussa76Continuity, AtEightySixKilometresWithinTheStandardsOwnMismatch) {
  expect_continuous(ussa76::at_geometric(std::nextafter(86000.0, 0.0)), ussa76::at_geometric(86000.0),
                    kMismatchAt86km, 86000.0);
}

TEST(Ussa76Continuity, AtTheUpperAtmospheresSegmentBoundaries) {
  // Temperature segments, the eddy-diffusion and mixing changes, the start
  // of hydrogen and the hydrogen flux's end.
  const double boundaries[] = {91000, 95000, 97000, 100000, 115000, 120000, 500000};
  for (double z : boundaries) {
    SCOPED_TRACE("Z " + std::to_string(z));
    const State below = ussa76::at_geometric(std::nextafter(z, 0.0));
    const State at = ussa76::at_geometric(z);
    expect_continuous(below, at, kUpperTables, z);
  }
  // At 110 km the ellipse's 7-digit constants leave its temperature 2.7e-4 K
  // (1.1e-6) below the linear segment's 240 K; half a unit of its altitude
  // semi-axis's last digit would move it by 5.7e-4 K (2.4e-6).
  {
    SCOPED_TRACE("Z 110000");
    expect_continuous(ussa76::at_geometric(std::nextafter(110000.0, 0.0)),
                      ussa76::at_geometric(110000.0), 2.4e-6, 110000.0);
  }
  // At 150 km atomic hydrogen starts (0 below): every total rises by its
  // share n_H/N = 7.3e-6, the collision frequency by 1.07e-5 (n up, M down).
  {
    SCOPED_TRACE("Z 150000");
    State below = ussa76::at_geometric(std::nextafter(150000.0, 0.0));
    State at = ussa76::at_geometric(150000.0);
    EXPECT_EQ(below.n_H, 0.0);
    EXPECT_GT(at.n_H, 0.0);
    below.n_H = at.n_H = 0.0;
    expect_continuous(below, at, 1.1e-5, 150000.0);
  }
}

// Pressure and density at `steps` altitudes from `from` to `to` (m), each
// strictly below the one before.
void expect_falling(double from, double to, int steps) {
  State previous = ussa76::at_geometric(from);
  for (int i = 1; i <= steps; ++i) {
    const double z = from + (to - from) * i / steps;
    const State s = ussa76::at_geometric(z);
    ASSERT_LT(s.pressure, previous.pressure) << "at Z " << z;
    ASSERT_LT(s.density, previous.density) << "at Z " << z;
    previous = s;
  }
}

TEST(Ussa76Monotonic, PressureAndDensityFallThroughTheLowerAtmosphere) {
  expect_falling(-5000.0, std::nextafter(86000.0, 0.0), 91000);  // every metre
}

TEST(Ussa76Monotonic, PressureAndDensityFallThroughTheUpperAtmosphere) {
  expect_falling(86000.0, 1000000.0, 91400);  // every 10 m
}

TEST(Ussa76Monotonic, PressureAndDensityRiseByTheMismatchAtEightySixKilometres) {
  const State below = ussa76::at_geometric(std::nextafter(86000.0, 0.0));
  const State at = ussa76::at_geometric(86000.0);
  EXPECT_GT(at.pressure, below.pressure);
  EXPECT_GT(at.density, below.density);
}

}  // namespace
