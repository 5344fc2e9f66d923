// Pressure altitude and density altitude on a day with a temperature
// offset: from_pressure(p, dT) keeps the standard's pressure altitude and
// gives that day's state there; from_density(rho, dT) finds the altitude
// where that day's density is rho. Densities are worked from the standard's
// closed forms below 20 km (R* = 8314.32, M0 = 28.9644, g0 = 9.80665,
// r0 = 6356766 m, lapse -6.5 K/km to 11 km, isothermal 216.65 K above), not
// by the library.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "tests/ussa76/support.h"

namespace {

using ussa76::State;
using ussa76::Status;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// rho = p·M0/(R*·(T + dT)) at H, and Z = r0·H/(r0 - H).
struct Day {
  double H, offset, Z, density;
};
constexpr Day days[] = {
    {0.0, 15.0, 0.0, 1.1643856400100423},
    {5000.0, -20.0, 5003.93591325625, 0.7985906664445506},
    {11000.0, 10.0, 11019.067832000108, 0.34786139929953236},
    {20000.0, -30.0, 20063.12368170136, 0.10218451760056406},
    {-3000.0, 40.0, -2998.58485359367, 1.4324528561590992},
};

TEST(Ussa76OffsetInverse, DensityIsFoundWhereThatDayHasIt) {
  for (const Day& d : days) {
    SCOPED_TRACE(testing::Message() << "H " << d.H << " m', offset " << d.offset << " K");
    const State s = ussa76::from_density(d.density, d.offset);
    ASSERT_EQ(s.status, Status::ok);
    EXPECT_NEAR(s.geometric_altitude, d.Z, 1e-6);
    EXPECT_NEAR(s.density, d.density, 1e-13 * d.density);
    // That day's temperature: the standard's at that altitude, offset.
    EXPECT_NEAR(s.temperature, ussa76::at_geometric(s.geometric_altitude).temperature + d.offset,
                1e-9);
  }
}

// A cold day is denser at -5 km than the standard is anywhere: such a
// density is that day's, a little above -5 km, and answered.
TEST(Ussa76OffsetInverse, ColdDayDenserThanTheStandardAnywhere) {
  ASSERT_NE(ussa76::from_density(2.0).status, Status::ok);
  const State s = ussa76::from_density(2.0, -40.0);
  ASSERT_EQ(s.status, Status::ok);
  EXPECT_GT(s.geometric_altitude, -5000.0);
  EXPECT_NEAR(s.density, 2.0, 1e-13);
}

TEST(Ussa76OffsetInverse, NoSuchAltitudeIsRefused) {
  const double above_86_km = ussa76::at_geometric(90000.0).density;
  struct Case {
    double density, offset;
    Status status;
  };
  const Case cases[] = {
      {above_86_km, 10.0, Status::invalid_offset},  // the standard has it only above 86 km
      {2.0, 10.0, Status::out_of_range},            // denser than that day at -5 km
      {1e-30, 10.0, Status::out_of_range},          // reached nowhere
      {0.0, 10.0, Status::out_of_range},
      {-1.0, 10.0, Status::out_of_range},
      {inf, 10.0, Status::out_of_range},
      {nan, 10.0, Status::not_a_number},
      {1.0, 2000.0, Status::invalid_offset},        // beyond max_temperature_offset
      {1.0, -330.0, Status::invalid_offset},        // no temperature at -5 km (320.65 K)
      {1.0, inf, Status::invalid_offset},
      {1.0, nan, Status::invalid_offset},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rho " << c.density << ", offset " << c.offset);
    const State s = ussa76::from_density(c.density, c.offset);
    EXPECT_EQ(s.status, c.status);
    EXPECT_TRUE(std::isnan(s.geometric_altitude) && std::isnan(s.density));
  }
}

// Offset 0 is the one-argument answer, bit for bit, even in the slivers
// where the standard is reached twice (86 km, 150 km).
TEST(Ussa76OffsetInverse, ZeroOffsetIsThePlainStandard) {
  for (double z : {-5000.0, 0.0, 11000.0, 85999.99, 86000.0, 150000.0, 500000.0}) {
    SCOPED_TRACE(testing::Message() << "Z " << z);
    const State a = ussa76::at_geometric(z);
    const State d0 = ussa76::from_density(a.density, 0.0), d = ussa76::from_density(a.density);
    const State p0 = ussa76::from_pressure(a.pressure, 0.0), p = ussa76::from_pressure(a.pressure);
    EXPECT_EQ(std::memcmp(&d0, &d, sizeof d), 0);
    EXPECT_EQ(std::memcmp(&p0, &p, sizeof p), 0);
  }
}

TEST(Ussa76OffsetInverse, PressureKeepsItsAltitudeAndShiftsTheTemperature) {
  for (const Day& d : days) {
    SCOPED_TRACE(testing::Message() << "H " << d.H << " m', offset " << d.offset << " K");
    const State standard = ussa76::at_geometric(d.Z);
    const State s = ussa76::from_pressure(standard.pressure, d.offset);
    ASSERT_EQ(s.status, Status::ok);
    EXPECT_NEAR(s.geometric_altitude, d.Z, 1e-6);
    EXPECT_NEAR(s.density, d.density, 1e-13 * d.density);
    EXPECT_NEAR(s.temperature, standard.temperature + d.offset, 1e-9);
  }
  EXPECT_EQ(ussa76::from_pressure(1e-3, 10.0).status, Status::invalid_offset);  // above 86 km
  EXPECT_EQ(ussa76::from_pressure(1e6, 10.0).status, Status::out_of_range);
  EXPECT_EQ(ussa76::from_pressure(nan, 10.0).status, Status::not_a_number);
}

}  // namespace
