// The one description of the functions the faces expose: names in
// snake_case, each argument's dimension and SI unit agreeing with the units
// table, ranges that the functions themselves accept at their ends and
// refuse beyond.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "tests/airdata/support.h"

namespace {

bool snake_case(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || c == '_')) return false;
  return true;
}

// One table of the description: names, units and ranges well formed.
void expect_well_formed(const airdata::FunctionInfo* table, std::size_t count) {
  std::set<std::string> names;
  for (std::size_t i = 0; i < count; ++i) {
    const airdata::FunctionInfo& f = table[i];
    SCOPED_TRACE(f.name);
    EXPECT_TRUE(snake_case(f.name));
    EXPECT_TRUE(names.insert(f.name).second);
    ASSERT_LE(f.argument_count, airdata::max_arguments);
    ASSERT_LE(f.result_count, airdata::max_results);
    EXPECT_GT(f.result_count, 0u);
    std::set<std::string> arguments;
    for (std::size_t a = 0; a < f.argument_count; ++a) {
      const airdata::ArgumentInfo& arg = f.arguments[a];
      SCOPED_TRACE(arg.name);
      EXPECT_TRUE(snake_case(arg.name));
      EXPECT_TRUE(arguments.insert(arg.name).second);
      // "dewpoint" is one word everywhere.
      EXPECT_EQ(std::string(arg.name).find("dew_"), std::string::npos);
      if (arg.dimensionless) {
        EXPECT_STREQ(arg.unit, "");
      } else {
        const std::string si = airdata::si_unit(arg.dimension).symbol;
        // Altitudes are geopotential metres, the SI metre's own scale.
        EXPECT_TRUE(si == arg.unit || (si == "m" && std::string(arg.unit) == "m'")) << arg.unit;
      }
      EXPECT_FALSE(arg.lowest > arg.highest);
    }
    for (std::size_t r = 0; r < f.result_count; ++r) EXPECT_TRUE(snake_case(f.results[r].name));
  }
}

TEST(AirdataFunctions, NamesUnitsAndLookup) {
  expect_well_formed(airdata::functions(), airdata::function_count);
  for (std::size_t i = 0; i < airdata::function_count; ++i) {
    EXPECT_EQ(airdata::find_function(airdata::functions()[i].name), &airdata::functions()[i]);
  }
  EXPECT_EQ(airdata::find_function("densityAltitude"), nullptr);
  EXPECT_EQ(airdata::find_function(""), nullptr);
}

// The day's functions, in their own table, described as the others are;
// the ends stated of ICAO's correction and of the deviation are the ones
// the functions apply.
TEST(AirdataFunctions, DayFunctions) {
  const airdata::FunctionInfo* day = airdata::day_functions();
  expect_well_formed(day, airdata::day_function_count);
  const airdata::FunctionInfo& correction = day[2];
  ASSERT_STREQ(correction.name, "cold_temperature_correction");
  const double top = correction.arguments[2].highest;
  EXPECT_EQ(airdata::cold_temperature_correction(0.0, 263.15, top).status, airdata::Status::ok);
  EXPECT_NE(airdata::cold_temperature_correction(0.0, 263.15, std::nextafter(top, 1e9)).status,
            airdata::Status::ok);
  const airdata::FunctionInfo& deviation = day[3];
  ASSERT_STREQ(deviation.name, "aerodrome_deviation");
  const double bottom = deviation.arguments[1].lowest;
  EXPECT_EQ(airdata::aerodrome_deviation(263.15, bottom).status, airdata::Status::ok);
  EXPECT_NE(airdata::aerodrome_deviation(263.15, std::nextafter(bottom, -1e9)).status,
            airdata::Status::ok);
}

// The ranges stated are the ones the functions apply.
TEST(AirdataFunctions, RangesAreTheFunctions) {
  const airdata::FunctionInfo* f = airdata::find_function("pressure_altitude");
  ASSERT_NE(f, nullptr);
  const airdata::ArgumentInfo& p = f->arguments[0];
  EXPECT_EQ(airdata::pressure_altitude(p.lowest).status, airdata::Status::ok);
  EXPECT_EQ(airdata::pressure_altitude(p.highest).status, airdata::Status::ok);
  EXPECT_NE(airdata::pressure_altitude(std::nextafter(p.lowest, 0.0)).status,
            airdata::Status::ok);
  EXPECT_NE(airdata::pressure_altitude(std::nextafter(p.highest, 1e9)).status,
            airdata::Status::ok);
  const airdata::FunctionInfo* s = airdata::find_function("standard_pressure");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(airdata::standard_pressure(s->arguments[0].highest).status, airdata::Status::ok);
  EXPECT_NE(airdata::standard_pressure(std::nextafter(s->arguments[0].highest, 1e9)).status,
            airdata::Status::ok);
  const airdata::FunctionInfo* speeds = airdata::find_function("airspeeds");
  ASSERT_NE(speeds, nullptr);
  const airdata::ArgumentInfo& mach = speeds->arguments[5];
  EXPECT_STREQ(mach.name, "mach");
  EXPECT_EQ(airdata::airspeeds(airdata::Speed::mach, mach.highest, 101325, 288.15).status,
            airdata::Status::ok);
  EXPECT_NE(airdata::airspeeds(airdata::Speed::mach, std::nextafter(mach.highest, 9.0), 101325,
                               288.15)
                .status,
            airdata::Status::ok);
  const airdata::FunctionInfo* da = airdata::find_function("density_altitude");
  ASSERT_NE(da, nullptr);
  EXPECT_STREQ(da->arguments[2].name, "dewpoint");
  EXPECT_TRUE(da->arguments[2].optional);
  // A density alone is enough (README: densityAltitude({density})), so the
  // pressure and the temperature may be left out too.
  EXPECT_TRUE(da->arguments[0].optional);
  EXPECT_TRUE(da->arguments[1].optional);
  // A dew point is taken all the way down to the lowest stated, and refused
  // below it (at and below 0 K, airdata.h says).
  const double dew_lowest = da->arguments[2].lowest;
  EXPECT_EQ(airdata::humid_air_density(101325, 288.15, std::nextafter(dew_lowest, 1.0)).status,
            airdata::Status::ok);
  EXPECT_NE(airdata::humid_air_density(101325, 288.15, std::nextafter(dew_lowest, -1.0)).status,
            airdata::Status::ok);
}

// Each function's arguments by name, in order: the keywords of every face,
// as the README shows them in JavaScript (altimeterSetting({stationPressure,
// stationElevation}), indicatedAltitude({pressure, altimeterSetting}), ...).
TEST(AirdataFunctions, ArgumentNamesAreTheFacesKeywords) {
  const struct {
    const char* function;
    std::vector<std::string> arguments;
  } cases[] = {
      {"pressure_altitude", {"pressure"}},
      {"standard_pressure", {"pressure_altitude"}},
      {"altimeter_setting", {"station_pressure", "station_elevation"}},
      {"indicated_altitude", {"pressure", "altimeter_setting"}},
      {"pressure_altitude_from_indicated", {"indicated_altitude", "altimeter_setting"}},
      {"density_altitude", {"pressure", "temperature", "dewpoint", "density"}},
      {"airspeeds", {"pressure", "temperature", "cas", "eas", "tas", "mach"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.function);
    const airdata::FunctionInfo* f = airdata::find_function(c.function);
    ASSERT_NE(f, nullptr);
    std::vector<std::string> names;
    for (std::size_t a = 0; a < f->argument_count; ++a) names.push_back(f->arguments[a].name);
    EXPECT_EQ(names, c.arguments);
  }
}

}  // namespace
