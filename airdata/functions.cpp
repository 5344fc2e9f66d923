// The one description of the functions the faces expose: their names,
// their arguments with dimension, SI unit and range, and their results.
#include <limits>
#include <string_view>

#include "airdata/airdata.h"

namespace airdata {
namespace {

using D = Dimension;
// Builds two constant tables that describe callable functions as data: one for the calls on the
// standard atmosphere, one for those on a day. Shared argument descriptions are copied, renamed
// and given new limits, then laid into rows with their counts and results. Each table is made on
// the first request and handed out as a pointer to its first row, after which it is only read. The
// ranges are descriptive; the functions make their own checks.
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The ranges of the arguments. The static pressures' ends are the
// standard's (computed at run time); they stand here as the ends of the
// positive numbers and are set from min/max_static_pressure() below.
constexpr ArgumentInfo pressure{"pressure", D::pressure, false, "Pa", 0, inf, false, false};
constexpr ArgumentInfo temperature{"temperature", D::temperature, false, "K",
                                   min_temperature, max_temperature, false, false};
// The upper end is NaN because no constant fits: humid_air_density accepts a dew point only up to
// the air's own temperature.
constexpr ArgumentInfo dewpoint{"dewpoint", D::temperature, false, "K", 0, nan, true, false};
// Inside this unnamed namespace the name hides the function pressure_altitude. Used unqualified
// after the namespace closes, it would be ambiguous.
constexpr ArgumentInfo pressure_altitude{"pressure_altitude", D::length, false, "m'",
                                         min_pressure_altitude, max_pressure_altitude, false,
                                         false};

// Serves for any length in m', the cold-temperature correction included, not only for altitudes.
constexpr ResultInfo altitude_result(const char* name) { return {name, D::length, false, "m'"}; }

// The array sits in a struct so that make_table can return it by value.
struct Table {
  FunctionInfo f[function_count];
};

Table make_table() noexcept {
  // A copy, because the shared constant keeps its open ends while the real ones are known only at
  // run time. The station's pressure and the setting are copied from it after the limits are set,
  // and so inherit them.
  ArgumentInfo p = pressure;
  p.lowest = min_static_pressure();
  p.highest = max_static_pressure();
  ArgumentInfo station = p;
  station.name = "station_pressure";
  ArgumentInfo setting = p;
  setting.name = "altimeter_setting";
  ArgumentInfo density = {"density", D::density, false, "kg/m^3", 0, inf, true, false};
  ArgumentInfo elevation = pressure_altitude;
  elevation.name = "station_elevation";
  ArgumentInfo indicated = pressure_altitude;
  indicated.name = "indicated_altitude";
  // No fixed limits fit, since the check falls on the sum with the setting's pressure altitude.
  // With a setting at 200 m', an indication may run from 200 m' below the standard's lowest
  // altitude to 200 m' below its highest.
  indicated.lowest = -inf;
  indicated.highest = inf;
  const auto speed = [](const char* name) {
    return ArgumentInfo{name, D::speed, false, "m/s", 0, inf, false, true};
  };
  // Mach is filed under speed but marked dimensionless, with an empty unit, and unlike the other
  // speeds it has a finite upper limit.
  const ArgumentInfo mach = {"mach", D::speed, true, "", 0, max_mach, false, true};
  const ResultInfo speeds[] = {{"cas", D::speed, false, "m/s"},
                               {"eas", D::speed, false, "m/s"},
                               {"tas", D::speed, false, "m/s"},
                               {"mach", D::speed, true, ""},
                               {"impact_pressure", D::pressure, false, "Pa"},
                               {"dynamic_pressure", D::pressure, false, "Pa"}};
  // The number before each braced list must equal the entries in it, as density_altitude's 4 does
  // for its four arguments. Nothing here checks that, so change the two together.
  Table t{{
      {"pressure_altitude", "the standard's geopotential altitude of a static pressure", 1,
       {p}, 1, {altitude_result("pressure_altitude")}},
      {"standard_pressure", "the standard's pressure at a pressure altitude", 1,
       {pressure_altitude}, 1, {{"pressure", D::pressure, false, "Pa"}}},
      {"altimeter_setting",
       "the setting (QNH) with which an altimeter at a station reads its elevation", 2,
       {station, elevation}, 1, {{"altimeter_setting", D::pressure, false, "Pa"}}},
      {"indicated_altitude", "what an altimeter set to altimeter_setting reads at pressure", 2,
       {p, setting}, 1, {altitude_result("indicated_altitude")}},
      {"pressure_altitude_from_indicated",
       "the pressure altitude of an indicated altitude and its setting", 2,
       {indicated, setting}, 1, {altitude_result("pressure_altitude")}},
      {"density_altitude",
       "the standard's altitude of the air's density: from pressure and temperature (and a "
       "dewpoint for moist air), or from a density alone",
       4, {p, temperature, dewpoint, density}, 1, {altitude_result("density_altitude")}},
      {"airspeeds",
       "CAS, EAS, TAS, Mach and the impact and dynamic pressures from exactly one speed", 6,
       {p, temperature, speed("cas"), speed("eas"), speed("tas"), mach}, 6,
       {speeds[0], speeds[1], speeds[2], speeds[3], speeds[4], speeds[5]}},
  }};
  // With a density alone the pressure and temperature are left out.
  t.f[5].arguments[0].optional = true;
  t.f[5].arguments[1].optional = true;
  return t;
}

struct DayTable {
  FunctionInfo f[day_function_count];
};

// The rows leave out the day itself, which true_altitude and indicated_altitude take as their
// first parameter. Their counts cover the remaining arguments only.
DayTable make_day_table() noexcept {
  ArgumentInfo setting = pressure;
  setting.name = "altimeter_setting";
  setting.lowest = min_static_pressure();
  setting.highest = max_static_pressure();
  ArgumentInfo elevation = pressure_altitude;
  elevation.name = "station_elevation";
  // The day's own extent and the standard's range of the pressures bound
  // the altitudes; none is refused before the day says so.
  ArgumentInfo indicated{"indicated_altitude", D::length, false, "m'", -inf, inf, false, false};
  ArgumentInfo true_altitude = indicated;
  true_altitude.name = "true_altitude";
  // ICAO's correction holds where the standard's tropospheric lapse does.
  constexpr double tropopause = 11000.0;
  // The widest range at an elevation of zero or above, not a promise of acceptance: the correction
  // also limits height plus elevation to 11000 m'. At an elevation of 2000 m' a height of 9500 m'
  // lies within this range and is still refused.
  const ArgumentInfo height{"height_above_aerodrome", D::length, false, "m'", 0, tropopause,
                            false, false};
  const ArgumentInfo aerodrome_temperature{"aerodrome_temperature", D::temperature, false, "K",
                                           min_temperature, max_temperature, false, false};
  const ArgumentInfo aerodrome_elevation{"aerodrome_elevation", D::length, false, "m'",
                                         min_pressure_altitude, tropopause, false, false};
  return DayTable{{
      {"true_altitude",
       "the day's geopotential altitude of an indicated altitude, the altimeter set to "
       "altimeter_setting at a station at station_elevation",
       3, {indicated, setting, elevation}, 1, {altitude_result("true_altitude")}},
      {"indicated_altitude",
       "what the altimeter set to altimeter_setting at a station at station_elevation reads at "
       "a true altitude on the day",
       3, {true_altitude, setting, elevation}, 1, {altitude_result("indicated_altitude")}},
      {"cold_temperature_correction",
       "ICAO's correction of an indicated height above an aerodrome for its temperature "
       "(PANS-OPS, Doc 8168): the aircraft is lower by it",
       3, {height, aerodrome_temperature, aerodrome_elevation}, 1,
       {altitude_result("correction")}},
      {"aerodrome_deviation",
       "an aerodrome temperature's deviation from the standard's at its elevation: the offset "
       "of its day",
       2, {aerodrome_temperature, aerodrome_elevation}, 1,
       {{"deviation", D::temperature_difference, false, "K"}}},
  }};
}

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// pointer but must not free it. It leads to day_function_count rows with no end marker.
const FunctionInfo* day_functions() noexcept {
  static const DayTable table = make_day_table();
  return table.f;
}

const FunctionInfo* functions() noexcept {
  static const Table table = make_table();  // immutable once made; thread-safe initialisation
  return table.f;
}

// Searches the first table only. "true_altitude" therefore gives nullptr, and
// "indicated_altitude", which both tables contain, gives the row with two arguments. Names must
// match exactly, case included.
const FunctionInfo* find_function(std::string_view name) noexcept {
  const FunctionInfo* all = functions();
  for (std::size_t i = 0; i < function_count; ++i) {
    if (name == all[i].name) return &all[i];
  }
  return nullptr;
}

}  // namespace airdata
