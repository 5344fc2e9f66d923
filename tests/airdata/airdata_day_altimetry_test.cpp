// The altimeter on a day: true and indicated altitude against closed forms
// of the troposphere worked here, against each other, and ICAO's cold
// correction against its formula worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "airdata/day_altimetry.h"
#include "tests/airdata/support.h"
#include "ussa76/day.h"

namespace {

using airdata::Status;
using ussa76::Day;
using ussa76::DayPressure;

constexpr double p0 = 101325.0, T0 = 288.15, L = 0.0065;
constexpr double k = 9.80665 * 28.9644 / 8314.32;
constexpr double n = k / L;  // the troposphere's p = p0·(1 - L·H/T0)^n

double troposphere_pressure(double h) { return p0 * std::pow(1.0 - L * h / T0, n); }
double troposphere_altitude(double p) { return T0 / L * (1.0 - std::pow(p / p0, 1.0 / n)); }

TEST(DayAltimetry, StandardDayStandardSettingAtSeaLevelReadsTrue) {
  const Day day = Day::standard();
  for (double h : {-500.0, 0.0, 300.0, 3000.0, 10000.0, 25000.0}) {
    SCOPED_TRACE(h);
    const airdata::Value t = airdata::true_altitude(day, h, p0, 0.0);
    ASSERT_EQ(t.status, Status::ok);
    EXPECT_NEAR(t.value, h, 1e-7);
  }
}

TEST(DayAltimetry, AnotherSettingOnTheStandardDayIsNotQuiteTrue) {
  // Setting S at a sea-level station: the station's pressure is S, and the
  // standard's temperatures carry it up as p_std(H)·S/p0. An indication h
  // means p_std(h + H_p(S)); so (1 - L·H/T0)^n = p_std(h + H_p(S))/S.
  const Day day = Day::standard();
  for (double setting : {98000.0, 103500.0}) {
    const double hs = troposphere_altitude(setting);
    for (double h : {500.0, 2000.0, 6000.0}) {
      SCOPED_TRACE(setting);
      SCOPED_TRACE(h);
      const double expected = troposphere_altitude(troposphere_pressure(h + hs) * p0 / setting);
      const airdata::Value t = airdata::true_altitude(day, h, setting, 0.0);
      ASSERT_EQ(t.status, Status::ok);
      EXPECT_NEAR(t.value, expected, 1e-7);
      EXPECT_GT(std::fabs(t.value - h), 0.5);
    }
  }
}

TEST(DayAltimetry, ColdDayIsLowerByAboutThreeAndAHalfPercentPerTenKelvin) {
  // 1000 m' above the station at ISA-10 and ISA-20: the column's mean
  // temperature is about 282 K, so the thickness shrinks by 10/282 ≈ 3.5 %
  // per 10 K. The day's own pressure convention plays no part: the station
  // pins the pressure.
  for (double elevation : {0.0, 1500.0}) {
    for (double dt : {-10.0, -20.0}) {
      SCOPED_TRACE(elevation);
      SCOPED_TRACE(dt);
      const Day hydrostatic = Day::offset(dt, DayPressure::hydrostatic);
      const Day held = Day::offset(dt);
      const double indicated = elevation + 1000.0;
      const airdata::Value t = airdata::true_altitude(hydrostatic, indicated, p0, elevation);
      ASSERT_EQ(t.status, Status::ok);
      const double per_ten_kelvin = (indicated - t.value) / 1000.0 / (-dt / 10.0);
      EXPECT_GT(per_ten_kelvin, 0.034);
      EXPECT_LT(per_ten_kelvin, 0.037);
      EXPECT_NEAR(airdata::true_altitude(held, indicated, p0, elevation).value, t.value, 1e-8);
    }
  }
}

TEST(DayAltimetry, IndicatedToTrueAndBack) {
  const std::vector<double> h = {200.0, 1500.0, 4000.0, 12000.0};
  const std::vector<double> t = {265.0, 262.0, 245.0, 215.0};
  const std::vector<double> td = {260.0, 255.0, 230.0, 200.0};
  const Day humid = Day::profile(h.data(), t.data(), td.data(), h.size(),
                                 ussa76::AltitudeKind::geopotential, 99000.0, 200.0);
  const Day hot = Day::offset(30.0, DayPressure::hydrostatic);
  for (const Day* day : {&humid, &hot}) {
    for (double setting : {97000.0, 101325.0, 104000.0}) {
      for (double indicated = 300.0; indicated <= 11000.0; indicated += 917.0) {
        SCOPED_TRACE(setting);
        SCOPED_TRACE(indicated);
        const airdata::Value t = airdata::true_altitude(*day, indicated, setting, 250.0);
        ASSERT_EQ(t.status, Status::ok);
        const airdata::Value back = airdata::indicated_altitude(*day, t.value, setting, 250.0);
        ASSERT_EQ(back.status, Status::ok);
        EXPECT_NEAR(back.value, indicated, 1e-7);
      }
    }
  }
  // At the station the altimeter reads its elevation, on any day.
  EXPECT_NEAR(airdata::indicated_altitude(humid, 250.0, 99500.0, 250.0).value, 250.0, 1e-8);
  EXPECT_NEAR(airdata::true_altitude(humid, 250.0, 99500.0, 250.0).value, 250.0, 1e-8);
}

TEST(DayAltimetry, Statuses) {
  const double nan = std::nan("");
  const Day day = Day::standard();
  const std::vector<double> h = {0.0, 1000.0};
  const std::vector<double> t = {288.0, -1.0};
  const Day bad = Day::profile(h.data(), t.data(), nullptr, 2);
  const std::vector<double> ok_t = {288.0, 280.0};
  const Day low = Day::profile(h.data(), ok_t.data(), nullptr, 2);
  EXPECT_EQ(airdata::true_altitude(bad, 100.0, p0, 0.0).status, Status::invalid_input);
  EXPECT_EQ(airdata::true_altitude(day, nan, p0, 0.0).status, Status::not_a_number);
  EXPECT_EQ(airdata::true_altitude(day, 100.0, nan, 0.0).status, Status::not_a_number);
  EXPECT_EQ(airdata::true_altitude(day, 100.0, p0, nan).status, Status::not_a_number);
  EXPECT_EQ(airdata::true_altitude(day, 100.0, -5.0, 0.0).status, Status::invalid_input);
  EXPECT_EQ(airdata::true_altitude(day, 1e6, p0, 0.0).status, Status::out_of_range);
  // A profile to 1000 m' does not reach an indication of 3000 m.
  EXPECT_EQ(airdata::true_altitude(low, 3000.0, p0, 0.0).status, Status::out_of_range);
  EXPECT_EQ(airdata::indicated_altitude(low, 3000.0, p0, 0.0).status, Status::out_of_range);
  EXPECT_EQ(airdata::indicated_altitude(low, 500.0, p0, 2000.0).status, Status::out_of_range);
}

// The deviation the correction takes, worked by hand: the standard's
// temperature at the elevation is 288.15 K - 6.5 K/km there.
TEST(DayAltimetry, AerodromeDeviation) {
  struct Case {
    double temperature, elevation, deviation;
  } cases[] = {{253.15, 0.0, -35.0}, {273.15, 1000.0, -8.5}, {303.15, -400.0, 12.4},
               {216.65, 11000.0, 0.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.elevation);
    const airdata::Value d = airdata::aerodrome_deviation(c.temperature, c.elevation);
    ASSERT_EQ(d.status, Status::ok);
    EXPECT_NEAR(d.value, c.deviation, 1e-12);
  }
  EXPECT_EQ(airdata::aerodrome_deviation(253.15, 11001.0).status, Status::out_of_range);
  EXPECT_EQ(airdata::aerodrome_deviation(0.0, 0.0).status, Status::invalid_input);
  EXPECT_EQ(airdata::aerodrome_deviation(253.15, std::nan("")).status, Status::not_a_number);
}

TEST(DayAltimetry, IcaoColdTemperatureCorrection) {
  // (-dT/L0)·ln(1 + L0·h/(T0 + L0·h_aero)), L0 = -0.0065 K/m, worked by
  // hand: -10 °C at sea level, 1000 m above: dT = -25 K, 87.7539 m; -40 °C
  // at an aerodrome at 1000 m', 1000 m above it: dT = -48.5 K, 174.2177 m;
  // -70 °C at 10000 m', up to the tropopause itself: dT = -20 K, 90.9571 m.
  struct Case { double height, temperature, elevation, correction; };
  for (const Case c : {Case{1000.0, 263.15, 0.0, 87.75389}, Case{300.0, 253.15, 0.0, 36.56321},
                       Case{1000.0, 233.15, 1000.0, 174.21768},
                       Case{1000.0, 203.15, 10000.0, 90.95706}}) {
    SCOPED_TRACE(c.correction);
    const airdata::Value v =
        airdata::cold_temperature_correction(c.height, c.temperature, c.elevation);
    ASSERT_EQ(v.status, Status::ok);
    EXPECT_NEAR(v.value, c.correction, 1e-4);
    // The exact answer on a day of that deviation at every altitude lies
    // within a few metres of it.
    const double dt = c.temperature - (T0 - L * c.elevation);
    const Day day = Day::offset(dt);
    const double exact =
        c.elevation + c.height -
        airdata::true_altitude(day, c.elevation + c.height, p0, c.elevation).value;
    EXPECT_NEAR(v.value, exact, 0.02 * exact);
  }
  EXPECT_EQ(airdata::cold_temperature_correction(0.0, 263.15, 0.0).value, 0.0);
  EXPECT_EQ(airdata::cold_temperature_correction(-1.0, 263.15, 0.0).status, Status::out_of_range);
  EXPECT_EQ(airdata::cold_temperature_correction(9000.0, 263.15, 3000.0).status,
            Status::out_of_range);
  EXPECT_EQ(airdata::cold_temperature_correction(100.0, 0.0, 0.0).status, Status::invalid_input);
  EXPECT_EQ(airdata::cold_temperature_correction(std::nan(""), 263.15, 0.0).status,
            Status::not_a_number);
}

}  // namespace
