// Density of dry and moist air, and density altitude: the standard's worked
// values, moist cases worked from the relations at 40 digits, the standard
// day's density altitude equal to its pressure altitude, and the rule of
// thumb of 120 ft per degree.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "airdata/airdata.h"
#include "support.h"

namespace {

using airdata::Status;
using airdata_test::relative_difference;

constexpr double ft = 0.3048;

// The standard's worked values (10 digits) at sea level and at H = 11 km.
TEST(AirdataDensity, DryAirIsTheStandardsDensity) {
  static const struct {
    double pressure, temperature, density;
  } cases[] = {{101325.0, 288.15, 1.224999156}, {22632.06397, 216.65, 0.3639177759}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.pressure) + " Pa");
    const airdata::Value rho = airdata::air_density(c.pressure, c.temperature);
    ASSERT_EQ(rho.status, Status::ok);
    EXPECT_LE(relative_difference(rho.value, c.density), 5e-10);
  }
}

// e = 610.94·exp(17.625·t/(t + 243.04)), T_v = T/(1 - (e/p)(1 - eps)),
// rho = p·M0/(R*·T_v), worked at 40 digits.
TEST(AirdataDensity, MoistAirFollowsTheVirtualTemperature) {
  static const struct {
    double pressure, temperature, dew_point, density;
  } cases[] = {
      {101325.0, 308.15, 293.15, 1.1355203668990934},  // 35 °C, dew point 20 °C
      {84307.0, 303.15, 303.15, 0.95041748938714473},  // saturated at 30 °C
      {95000.0, 283.15, 233.15, 1.1687242602771267},   // dew point -40 °C
      {50000.0, 250.0, 240.0, 0.69653635519818722},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.pressure) + " Pa " + std::to_string(c.dew_point) + " K");
    const airdata::Value rho = airdata::humid_air_density(c.pressure, c.temperature, c.dew_point);
    ASSERT_EQ(rho.status, Status::ok);
    EXPECT_LE(relative_difference(rho.value, c.density), 1e-14);
    // Water vapour is lighter than air.
    EXPECT_LT(rho.value, airdata::air_density(c.pressure, c.temperature).value);
  }
}

// Below the Magnus form's pole at -243.04 °C the vapour pressure is its
// limit, 0: the air is dry.
TEST(AirdataDensity, DewPointBelowTheMagnusPoleIsDryAir) {
  static const double dew_points[] = {30.11, 20.0, 1.0};
  for (double d : dew_points) {
    SCOPED_TRACE(d);
    EXPECT_EQ(airdata::humid_air_density(90000.0, 250.0, d).value,
              airdata::air_density(90000.0, 250.0).value);
  }
  // Just above it the vapour pressure is already vanishingly small.
  EXPECT_LE(relative_difference(airdata::humid_air_density(90000.0, 250.0, 31.0).value,
                                airdata::air_density(90000.0, 250.0).value),
            1e-15);
}

// On a standard day the density altitude is the pressure altitude, in every
// layer.
TEST(AirdataDensity, StandardDayDensityAltitudeIsPressureAltitude) {
  constexpr int count = 500;
  for (int i = 0; i <= count; ++i) {
    const double h = airdata::min_pressure_altitude +
                     (airdata::max_pressure_altitude - airdata::min_pressure_altitude) * i / count;
    SCOPED_TRACE(std::to_string(h) + " m'");
    const double p = airdata::standard_pressure(h).value;
    const double t = airdata::standard_temperature(h).value;
    const airdata::Value rho = airdata::air_density(p, t);
    ASSERT_EQ(rho.status, Status::ok);
    const airdata::Value da = airdata::density_altitude(rho.value);
    ASSERT_EQ(da.status, Status::ok);
    EXPECT_NEAR(da.value, h, 1e-7);
  }
}

// The rule of thumb: about 120 ft of density altitude per degree above
// standard; 5000 ft at ISA+20 gives about 7270 ft.
TEST(AirdataDensity, HotDayRaisesDensityAltitudeAbout120FtPerDegree) {
  const double h = 5000.0 * ft;
  const double p = airdata::standard_pressure(h).value;
  const double t = airdata::standard_temperature(h).value;
  const airdata::Value da = airdata::density_altitude(airdata::air_density(p, t + 20.0).value);
  ASSERT_EQ(da.status, Status::ok);
  EXPECT_NEAR(da.value / ft, 7270.0, 30.0);
  const airdata::Value cold = airdata::density_altitude(airdata::air_density(p, t - 10.0).value);
  EXPECT_NEAR((h - cold.value) / ft / 10.0, 120.0, 15.0);
}

TEST(AirdataDensity, DensityAltitudeRangeIsTheStandardsBelow86Km) {
  const double top = airdata::air_density(airdata::min_static_pressure(),
                                          airdata::standard_temperature(airdata::max_pressure_altitude).value)
                         .value;
  const airdata::Value at_top = airdata::density_altitude(top);
  ASSERT_EQ(at_top.status, Status::ok);
  EXPECT_NEAR(at_top.value, airdata::max_pressure_altitude, 1e-6);
  EXPECT_EQ(airdata::density_altitude(top * 0.999).status, Status::out_of_range);
  EXPECT_EQ(airdata::density_altitude(2.0).status, Status::out_of_range);
  // The standard's density at -5 km is about 1.93 kg/m^3.
  EXPECT_EQ(airdata::density_altitude(1.9).status, Status::ok);
}

}  // namespace
