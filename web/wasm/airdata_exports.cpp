// The airdata library's relations as WebAssembly exports. As for ussa76, a
// result goes out through a block of doubles the caller reads right after
// the call: the status code first, then the values.
#include "airdata/airdata.h"
#include "web/wasm/result_blocks.h"

#include <cstddef>
#include <string_view>

#define WEB_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

// status, CAS, EAS, TAS, Mach, impact pressure, dynamic pressure.
double speeds[7];
// status, value.
double value[2];

void put(const airdata::Airspeeds& a) noexcept {
  speeds[0] = static_cast<double>(a.status);
  speeds[1] = a.cas;
  speeds[2] = a.eas;
  speeds[3] = a.tas;
  speeds[4] = a.mach;
  speeds[5] = a.impact_pressure;
  speeds[6] = a.dynamic_pressure;
}


// The Speed named by argument `argument` of the description's airspeeds
// (the one the caller gave); anything else is passed on as a value outside
// the enumeration, which the library answers with invalid_input.
airdata::Speed speed_of(int argument) noexcept {
  const airdata::FunctionInfo* f = airdata::find_function("airspeeds");
  const bool inside =
      f && argument >= 0 && static_cast<std::size_t>(argument) < f->argument_count;
  const std::string_view name = inside ? f->arguments[argument].name : "";
  if (name == "cas") return airdata::Speed::cas;
  if (name == "eas") return airdata::Speed::eas;
  if (name == "tas") return airdata::Speed::tas;
  if (name == "mach") return airdata::Speed::mach;
  return static_cast<airdata::Speed>(255);
}

}  // namespace

// The Value into its block (the day's exports fill it too).
void put_value(const airdata::Value& v) noexcept {
  value[0] = static_cast<double>(v.status);
  value[1] = v.value;
}
namespace {
void put(const airdata::Value& v) noexcept { put_value(v); }
}  // namespace

WEB_EXPORT(airspeeds_block) const double* airspeeds_block() noexcept { return speeds; }
WEB_EXPORT(value_block) const double* value_block() noexcept { return value; }

// The blocks' sizes in doubles: the status, then the description's results
// in its order.
WEB_EXPORT(airspeeds_block_size) int airspeeds_block_size() noexcept {
  return static_cast<int>(sizeof speeds / sizeof speeds[0]);
}
WEB_EXPORT(value_block_size) int value_block_size() noexcept {
  return static_cast<int>(sizeof value / sizeof value[0]);
}

// given: the index among the description's airspeeds arguments of the one
// speed given (m/s, or a Mach number); -1 for none or more than one.
WEB_EXPORT(airspeeds) void airspeeds(int given, double speed, double pressure,
                                     double temperature) noexcept {
  put(airdata::airspeeds(speed_of(given), speed, pressure, temperature));
}

WEB_EXPORT(pressure_altitude) void pressure_altitude(double pressure) noexcept {
  put(airdata::pressure_altitude(pressure));
}
WEB_EXPORT(standard_pressure) void standard_pressure(double pressure_altitude) noexcept {
  put(airdata::standard_pressure(pressure_altitude));
}
WEB_EXPORT(altimeter_setting) void altimeter_setting(double station_pressure,
                                                     double station_elevation) noexcept {
  put(airdata::altimeter_setting(station_pressure, station_elevation));
}
WEB_EXPORT(indicated_altitude) void indicated_altitude(double pressure, double setting) noexcept {
  put(airdata::indicated_altitude(pressure, setting));
}
WEB_EXPORT(pressure_altitude_from_indicated)
void pressure_altitude_from_indicated(double indicated, double setting) noexcept {
  put(airdata::pressure_altitude_from_indicated(indicated, setting));
}
WEB_EXPORT(air_density) void air_density(double pressure, double temperature) noexcept {
  put(airdata::air_density(pressure, temperature));
}
WEB_EXPORT(humid_air_density)
void humid_air_density(double pressure, double temperature, double dew_point) noexcept {
  put(airdata::humid_air_density(pressure, temperature, dew_point));
}
WEB_EXPORT(density_altitude) void density_altitude(double density) noexcept {
  put(airdata::density_altitude(density));
}

WEB_EXPORT(max_mach) double max_mach() noexcept { return airdata::max_mach; }
