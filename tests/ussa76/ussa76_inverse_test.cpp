// Pressure altitude and density altitude: round trips altitude -> value ->
// altitude across the whole range, the sliver at 86 km, and values the
// standard never reaches.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tests/ussa76/support.h"

namespace {

using ussa76::State;
using ussa76::Status;

constexpr double kLowerRoundTrip = 1e-3;  // m, below 86 km
constexpr double kUpperRoundTrip = 1e-2;  // m, from 86 km

struct Inverse {
  const char* name;
  State (*invert)(double);
  double State::*value;
};
const Inverse kInverses[] = {
    {"from_pressure", ussa76::from_pressure, &State::pressure},
    {"from_density", ussa76::from_density, &State::density},
};

void round_trips(double from, double to, int steps, double tolerance) {
  for (const Inverse& inv : kInverses) {
    for (int i = 0; i <= steps; ++i) {
      const double z = steps == 0 ? from : from + (to - from) * i / steps;
      const double v = ussa76::at_geometric(z).*inv.value;
      const State back = inv.invert(v);
      ASSERT_EQ(back.status, Status::ok) << inv.name << " at Z " << z;
      ASSERT_NEAR(back.geometric_altitude, z, tolerance) << inv.name << " of " << v;
    }
  }
}

TEST(Ussa76Inverse, RoundTripsBelowEightySixKilometresWithinAMillimetre) {
  round_trips(-5000.0, 85999.0, 9100, kLowerRoundTrip);  // every 10 m
  // Every layer base and the ends.
  for (double z : {-5000.0, 11019.0677, 20063.1, 32161.9, 47350.1, 51412.5, 71802.0,
                   std::nextafter(86000.0, 0.0)}) {
    round_trips(z, z, 0, kLowerRoundTrip);
  }
}

TEST(Ussa76Inverse, RoundTripsFromEightySixKilometresWithinACentimetre) {
  // From just above 86 km: 86 km itself lies in the sliver, whose values go
  // to the lower altitude (TheEightySixKilometreSliverGoesBelow); so do the
  // values of the first 17 cm from 150 km (TheHundredFiftyKilometreStepGoesBelow).
  round_trips(86000.1, 149999.9, 640, kUpperRoundTrip);      // every 100 m
  round_trips(150000.2, 1000000.0, 8500, kUpperRoundTrip);  // every 100 m
  round_trips(86000.1, 86000.1, 0, kUpperRoundTrip);
}

// Where pressure and density step up with altitude at `boundary` (m), a
// value between the two sides' values is reached twice: the answer is the
// lower altitude, within a metre below the boundary, and its value is the
// one asked to `match` relative.
void expect_step_goes_below(double boundary, double match) {
  for (const Inverse& inv : kInverses) {
    SCOPED_TRACE(inv.name);
    const double below = ussa76::at_geometric(std::nextafter(boundary, 0.0)).*inv.value;
    const double above = ussa76::at_geometric(boundary).*inv.value;
    ASSERT_LT(below, above);
    for (double v : {below, 0.5 * (below + above), above}) {
      const State s = inv.invert(v);
      ASSERT_EQ(s.status, Status::ok);
      EXPECT_LT(s.geometric_altitude, boundary) << "value " << v;
      EXPECT_GT(s.geometric_altitude, boundary - 1.0) << "value " << v;
      EXPECT_LE(ussa76_test::relative_difference(s.*inv.value, v), match) << "value " << v;
    }
  }
}

// The lower atmosphere's limit at 86 km lies 1e-5 below the upper
// atmosphere's value there; below 86 km the inverse is closed form.
TEST(Ussa76Inverse, TheEightySixKilometreSliverGoesBelow) {
  expect_step_goes_below(86000.0, 1e-12);
}

// Atomic hydrogen starts at 150 km (0 below it), so pressure steps up there
// by its share of the particles, 7.3e-6 (17 cm of altitude), and density by
// 3e-7 (5 mm). As at 86 km the lower altitude is the answer (the search
// stops within 1e-4 m, 5e-9 of the scale height), and every altitude below
// 150 km comes back to itself.
TEST(Ussa76Inverse, TheHundredFiftyKilometreStepGoesBelow) {
  expect_step_goes_below(150000.0, 1e-8);
  // Every centimetre of the last metre below 150 km, and of the first above
  // it beyond the step.
  round_trips(149999.0, std::nextafter(150000.0, 0.0), 100, kUpperRoundTrip);
  round_trips(150000.2, 150001.2, 100, kUpperRoundTrip);
}

// The standard's rounded constants leave the elliptical segment's
// temperature 2.7e-4 K short of 240 K where the linear one starts at
// 110 km. Pressure stays continuous there, so density drops by 1.1e-6
// relative: the densities in that gap are reached nowhere, and their density
// altitude is 110 km itself, approached from below.
TEST(Ussa76Inverse, TheHundredTenKilometreDensityGapGivesTheBoundary) {
  const double below = ussa76::at_geometric(std::nextafter(110000.0, 0.0)).density;
  const double above = ussa76::at_geometric(110000.0).density;
  ASSERT_GT(below, above);
  EXPECT_LT(ussa76_test::relative_difference(below, above), 1.2e-6);
  for (double v : {below, 0.5 * (below + above), std::nextafter(above, below)}) {
    const State s = ussa76::from_density(v);
    ASSERT_EQ(s.status, Status::ok) << "density " << v;
    EXPECT_NEAR(s.geometric_altitude, 110000.0, 1e-3) << "density " << v;
    EXPECT_LE(ussa76_test::relative_difference(s.density, v), 1.2e-6) << "density " << v;
  }
  round_trips(109999.0, 110001.0, 200, kUpperRoundTrip);  // every centimetre
}

TEST(Ussa76Inverse, ValuesOutsideTheStandardAreOutOfRange) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  for (const Inverse& inv : kInverses) {
    SCOPED_TRACE(inv.name);
    const double bottom = ussa76::at_geometric(-5000.0).*inv.value;
    for (double v : {std::nextafter(bottom, inf), 2 * bottom, inf, 0.0, -0.0, -1.0, -inf}) {
      const State s = inv.invert(v);
      EXPECT_EQ(s.status, Status::out_of_range) << "value " << v;
      EXPECT_TRUE(ussa76_test::all_nan(s)) << "value " << v;
    }
    const State nan = inv.invert(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(nan.status, Status::not_a_number);
    EXPECT_TRUE(ussa76_test::all_nan(nan));
    const State lowest = inv.invert(bottom);
    EXPECT_EQ(lowest.status, Status::ok);
    EXPECT_NEAR(lowest.geometric_altitude, -5000.0, kLowerRoundTrip);
  }
}

TEST(Ussa76Inverse, ValuesBeyondTheTopAreOutOfRange) {
  for (const Inverse& inv : kInverses) {
    SCOPED_TRACE(inv.name);
    const double top = ussa76::at_geometric(1000000.0).*inv.value;
    EXPECT_EQ(inv.invert(std::nextafter(top, 0.0)).status, Status::out_of_range);
    EXPECT_EQ(inv.invert(std::numeric_limits<double>::denorm_min()).status, Status::out_of_range);
    const State s = inv.invert(top);
    EXPECT_EQ(s.status, Status::ok);
    EXPECT_NEAR(s.geometric_altitude, 1000000.0, kUpperRoundTrip);
  }
}

// The lowest altitude with a value, found by bisecting the forward call to
// a nanometre: the answer of the tables' search must lie within 1e-5 m of it
// (a tenth of the search's former tolerance), in both bands above 86 km.
double bisected(const Inverse& inv, double v, double lo, double hi) {
  for (int i = 0; i < 200 && hi - lo > 1e-9; ++i) {
    const double mid = 0.5 * (lo + hi);
    if (ussa76::at_geometric(mid).*inv.value >= v) {
      lo = mid;
    } else {
      hi = mid;
    }
  }
  return 0.5 * (lo + hi);
}

TEST(Ussa76Inverse, UpperAnswersAreTheForwardCallsOwnAltitude) {
  for (const Inverse& inv : kInverses) {
    SCOPED_TRACE(inv.name);
    for (int i = 0; i <= 400; ++i) {
      const double z = 86000.5 + (1000000.0 - 86001.0) * i / 400;
      // Away from the steps at 110 km and 150 km, whose answers the tests
      // above pin.
      if (std::fabs(z - 150000.0) < 1.0 || std::fabs(z - 110000.0) < 0.01) continue;
      const double v = ussa76::at_geometric(z).*inv.value;
      const double lo = z < 150000.0 ? 86000.0 : 150000.0;
      const double hi = z < 150000.0 ? std::nextafter(150000.0, 0.0) : 1000000.0;
      EXPECT_NEAR(inv.invert(v).geometric_altitude, bisected(inv, v, lo, hi), 1e-5) << "Z " << z;
    }
  }
}

// Below 86 km the State of an inverse is built from the layer formulas'
// inverse itself: the pressure asked comes back to the bit, and every other
// quantity is the forward call's at that altitude, to rounding.
TEST(Ussa76Inverse, LowerStatesAreTheForwardCallsToRounding) {
  for (int i = 0; i <= 910; ++i) {
    const double z = -5000.0 + 100.0 * i - (i == 910 ? 1.0 : 0.0);
    const ussa76::State forward = ussa76::at_geometric(z);
    const State by_pressure = ussa76::from_pressure(forward.pressure);
    const State by_density = ussa76::from_density(forward.density);
    EXPECT_EQ(by_pressure.pressure, forward.pressure) << "Z " << z;
    EXPECT_LE(ussa76_test::relative_difference(by_density.density, forward.density), 4.5e-16)
        << "Z " << z;
    for (const State* s : {&by_pressure, &by_density}) {
      const ussa76::State at = ussa76::at_geometric(s->geometric_altitude);
      for (std::size_t q = 0; q < ussa76::quantity_count; ++q) {
        const ussa76::QuantityInfo& info = ussa76::quantities()[q];
        if (!ussa76_test::defined_at(info.quantity, z)) continue;
        EXPECT_LE(ussa76_test::relative_difference(s->*info.field, at.*info.field), 1e-14)
            << info.short_name << " at Z " << z;
      }
    }
  }
}

// Pressure altitude as aviation uses it: the standard's own sea level and
// tropopause values.
TEST(Ussa76Inverse, PrintedPressuresGiveTheirAltitudes) {
  EXPECT_NEAR(ussa76::from_pressure(101325.0).geometric_altitude, 0.0, kLowerRoundTrip);
  EXPECT_NEAR(ussa76::from_pressure(22632.06397).geopotential_altitude, 11000.0, kLowerRoundTrip);
  EXPECT_NEAR(ussa76::from_density(1.224999156).geometric_altitude, 0.0, kLowerRoundTrip);
}

}  // namespace
