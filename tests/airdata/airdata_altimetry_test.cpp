// Altimetry: pressure altitude against an independent copy of the
// standard's layer table and its two formulas, the altimeter setting against
// the troposphere's closed form, the station reading its own elevation, and
// flight levels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>

#include "airdata/airdata.h"
#include "support.h"

namespace {

using airdata::Status;
using airdata_test::relative_difference;

// The standard's layers, written out again here: base H (m'), lapse rate
// (K/m'), base temperature (K).
struct Layer {
  double base, lapse, temperature;
};
constexpr Layer layers[] = {
    {0.0, -0.0065, 288.15},    {11000.0, 0.0, 216.65},   {20000.0, 0.0010, 216.65},
    {32000.0, 0.0028, 228.65}, {47000.0, 0.0, 270.65},   {51000.0, -0.0028, 270.65},
    {71000.0, -0.0020, 214.65},
};
constexpr std::size_t layer_count = sizeof layers / sizeof layers[0];
constexpr double G = 9.80665 * 28.9644 / 8314.32;  // g0·M0/R*, K/m'

// The pressure at h by the layer formulas, each base pressure found from
// the one below from P0 on.
double expected_pressure(double h) {
  double p = 101325.0;
  std::size_t b = 0;
  while (b + 1 < layer_count && h >= layers[b + 1].base) {
    const Layer& l = layers[b];
    const double top = layers[b + 1].base;
    p = l.lapse == 0.0 ? p * std::exp(-G * (top - l.base) / l.temperature)
                       : p * std::pow(l.temperature / (l.temperature + l.lapse * (top - l.base)), G / l.lapse);
    ++b;
  }
  const Layer& l = layers[b];
  if (l.lapse == 0.0) return p * std::exp(-G * (h - l.base) / l.temperature);
  return p * std::pow(l.temperature / (l.temperature + l.lapse * (h - l.base)), G / l.lapse);
}

double expected_temperature(double h) {
  std::size_t b = 0;
  while (b + 1 < layer_count && h >= layers[b + 1].base) ++b;
  return layers[b].temperature + layers[b].lapse * (h - layers[b].base);
}

// Every base, every layer's middle, both ends of the range and points just
// inside them.
TEST(AirdataAltimetry, PressureAltitudeInvertsTheLayerFormulas) {
  static const double altitudes[] = {
      airdata::min_pressure_altitude, -2500.0, 0.0, 5500.0, 11000.0, 15500.0, 20000.0,
      26000.0, 32000.0, 39500.0, 47000.0, 49000.0, 51000.0, 61000.0, 71000.0, 78000.0,
      84852.0, airdata::max_pressure_altitude};
  for (double h : altitudes) {
    SCOPED_TRACE(std::to_string(h) + " m'");
    const double p = expected_pressure(h);
    const airdata::Value pressure = airdata::standard_pressure(h);
    ASSERT_EQ(pressure.status, Status::ok);
    EXPECT_LE(relative_difference(pressure.value, p), 1e-14);
    const airdata::Value temperature = airdata::standard_temperature(h);
    ASSERT_EQ(temperature.status, Status::ok);
    EXPECT_LE(relative_difference(temperature.value, expected_temperature(h)), 1e-15);
    // Back from the library's own pressure: the walk above rounds its own
    // way, and at the range's ends a unit in the last place past the end is
    // rightly out of range.
    const airdata::Value back = airdata::pressure_altitude(pressure.value);
    ASSERT_EQ(back.status, Status::ok);
    EXPECT_NEAR(back.value, h, 1e-8);
  }
}

// The standard's printed base pressures (10 digits) give their bases to
// what 10 digits hold: a scale height times 1e-10, well under a micrometre.
TEST(AirdataAltimetry, PrintedBasePressuresGiveTheirBases) {
  static const struct {
    double pressure, base;
  } cases[] = {{101325.0, 0.0},          {22632.06397, 11000.0}, {5474.88867, 20000.0},
               {868.0186848, 32000.0},   {110.9063056, 47000.0}, {66.93887312, 51000.0},
               {3.956420428, 71000.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.base) + " m'");
    const airdata::Value h = airdata::pressure_altitude(c.pressure);
    ASSERT_EQ(h.status, Status::ok);
    EXPECT_NEAR(h.value, c.base, 1e-5);
  }
}

TEST(AirdataAltimetry, RangeEndsAreTheStandardsAt86AndMinus5Km) {
  EXPECT_LE(relative_difference(airdata::min_static_pressure(),
                                expected_pressure(airdata::max_pressure_altitude)), 1e-14);
  EXPECT_LE(relative_difference(airdata::max_static_pressure(),
                                expected_pressure(airdata::min_pressure_altitude)), 1e-14);
  // H = r0·Z/(r0 + Z) of -5000 m and 86000 m, r0 = 6356766 m.
  EXPECT_NEAR(airdata::min_pressure_altitude, -5003.9359132562504, 1e-10);
  EXPECT_NEAR(airdata::max_pressure_altitude, 84852.045844905748, 1e-9);
  // Both ends are accepted, and nothing beyond them.
  EXPECT_EQ(airdata::pressure_altitude(airdata::min_static_pressure()).status, Status::ok);
  EXPECT_EQ(airdata::pressure_altitude(airdata::max_static_pressure()).status, Status::ok);
  EXPECT_EQ(airdata::pressure_altitude(std::nextafter(airdata::min_static_pressure(), 0.0)).status,
            Status::out_of_range);
  EXPECT_EQ(airdata::pressure_altitude(std::nextafter(airdata::max_static_pressure(), 1e9)).status,
            Status::out_of_range);
  EXPECT_EQ(airdata::pressure_altitude(airdata::min_static_pressure()).value,
            airdata::max_pressure_altitude);
}

// Flight levels: FL100 and FL350 in the troposphere, where
// p = p0·(1 - L·H/T0)^(G/|L|) (worked to 17 digits).
TEST(AirdataAltimetry, FlightLevelsAreHundredsOfFeetOfPressureAltitude) {
  static const struct {
    double level, pressure;
  } cases[] = {{100.0, 69681.659986460534}, {350.0, 23842.29720200689}};
  for (const auto& c : cases) {
    SCOPED_TRACE("FL" + std::to_string(c.level));
    const double h = c.level * airdata::metres_per_flight_level;
    EXPECT_LE(relative_difference(airdata::standard_pressure(h).value, c.pressure), 1e-14);
    EXPECT_NEAR(airdata::pressure_altitude(c.pressure).value, h, 1e-9);
  }
  EXPECT_EQ(350.0 * airdata::metres_per_flight_level, 10668.0);
}

// In the troposphere the setting has the closed form
// QNH = p0·((p_s/p0)^n + L·h_s/T0)^(1/n), n = R*·L/(g0·M0), L = 0.0065 K/m'.
TEST(AirdataAltimetry, AltimeterSettingMatchesTheTropospheresClosedForm) {
  static const struct {
    double station_pressure, elevation;
  } stations[] = {{101325.0, 0.0}, {95000.0, 500.0}, {84307.0, 1655.0}, {70000.0, 3000.0},
                  {99000.0, -400.0}, {101000.0, 120.0}};
  const double n = 8314.32 * 0.0065 / (9.80665 * 28.9644);
  for (const auto& s : stations) {
    SCOPED_TRACE(std::to_string(s.station_pressure) + " Pa at " + std::to_string(s.elevation));
    const double expected =
        101325.0 * std::pow(std::pow(s.station_pressure / 101325.0, n) + 0.0065 * s.elevation / 288.15, 1.0 / n);
    const airdata::Value qnh = airdata::altimeter_setting(s.station_pressure, s.elevation);
    ASSERT_EQ(qnh.status, Status::ok);
    EXPECT_LE(relative_difference(qnh.value, expected), 1e-13);
  }
}

// The altimeter at a station, set to that station's QNH, reads its
// elevation: in every layer, including stations whose pressure altitude and
// setting lie in different layers.
TEST(AirdataAltimetry, StationSetToItsQnhReadsItsElevation) {
  static const struct {
    double station_pressure, elevation;
  } stations[] = {{101325.0, 0.0},   {95000.0, 500.0},  {84307.0, 1655.0}, {61000.0, 4300.0},
                  {103500.0, -30.0}, {110000.0, -420.0}, {20000.0, 11500.0}, {5000.0, 19000.0},
                  {150000.0, 0.0},   {40.0, 55000.0}};
  for (const auto& s : stations) {
    SCOPED_TRACE(std::to_string(s.station_pressure) + " Pa at " + std::to_string(s.elevation));
    const airdata::Value qnh = airdata::altimeter_setting(s.station_pressure, s.elevation);
    ASSERT_EQ(qnh.status, Status::ok);
    const airdata::Value reading = airdata::indicated_altitude(s.station_pressure, qnh.value);
    ASSERT_EQ(reading.status, Status::ok);
    EXPECT_NEAR(reading.value, s.elevation, 1e-8);
    // And back: the reading and the setting give the station's pressure
    // altitude.
    const airdata::Value h = airdata::pressure_altitude_from_indicated(reading.value, qnh.value);
    ASSERT_EQ(h.status, Status::ok);
    EXPECT_NEAR(h.value, airdata::pressure_altitude(s.station_pressure).value, 1e-8);
  }
}

// With 1030 hPa set the altimeter reads 454 ft more than pressure altitude:
// H_p(103000 Pa) = (T0/L)·(1 - (103000/p0)^n) = -138.50668886702135 m'.
TEST(AirdataAltimetry, HighSettingReadsAbovePressureAltitude) {
  const airdata::Value datum = airdata::pressure_altitude(103000.0);
  ASSERT_EQ(datum.status, Status::ok);
  EXPECT_NEAR(datum.value, -138.50668886702135, 1e-10);
  const double reading = 2000.0 * 0.3048;  // the altimeter at 2000 ft
  const airdata::Value h = airdata::pressure_altitude_from_indicated(reading, 103000.0);
  ASSERT_EQ(h.status, Status::ok);
  EXPECT_NEAR(h.value, reading - 138.50668886702135, 1e-10);
  EXPECT_NEAR(airdata::indicated_altitude(101325.0, 103000.0).value, 138.50668886702135, 1e-10);
}

// Pressure altitude and the standard's pressure are inverses over the whole
// range, to a few roundings.
TEST(AirdataAltimetry, PressureAltitudeAndStandardPressureRoundTrip) {
  constexpr int count = 2000;
  for (int i = 0; i <= count; ++i) {
    const double h = airdata::min_pressure_altitude +
                     (airdata::max_pressure_altitude - airdata::min_pressure_altitude) * i / count;
    SCOPED_TRACE(std::to_string(h) + " m'");
    const airdata::Value p = airdata::standard_pressure(h);
    ASSERT_EQ(p.status, Status::ok);
    const airdata::Value back = airdata::pressure_altitude(p.value);
    ASSERT_EQ(back.status, Status::ok);
    EXPECT_NEAR(back.value, h, 1e-8);
    EXPECT_LE(relative_difference(airdata::standard_pressure(back.value).value, p.value), 1e-14);
  }
}

}  // namespace
