// ussa76::Day and airdata's altimetry on it as WebAssembly exports. The
// module holds one day, built by day_offset (building allocates, once); the
// queries answer on it, a State through ussa76_exports' block and a value
// through airdata_exports' block, as the other calls do. The JavaScript
// Day builds its own again when another one was built since (day.js), so
// each Day object answers for itself.
#include "airdata/day_altimetry.h"
#include "ussa76/day.h"
#include "web/wasm/result_blocks.h"

#define WEB_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

ussa76::Day& day() noexcept {
  static ussa76::Day current = ussa76::Day::standard();
  return current;
}

}  // namespace

// The day ISA + offset (K): `pressure` 0 held at the standard's, 1
// hydrostatic from `sea_level_pressure` (Pa); any other code is passed on
// as a value outside the enumeration, which the library refuses. Returns
// the day's status code (the catalogue's day_status).
WEB_EXPORT(day_offset) int day_offset(double offset, int pressure, double sea_level_pressure) noexcept {
  day() = ussa76::Day::offset(offset, static_cast<ussa76::DayPressure>(pressure), sea_level_pressure);
  return static_cast<int>(day().status());
}
WEB_EXPORT(day_standard) int day_standard() noexcept {
  day() = ussa76::Day::standard();
  return static_cast<int>(day().status());
}

WEB_EXPORT(day_at_geometric) void day_at_geometric(double metres) noexcept {
  put_state(day().at_geometric(metres));
}
WEB_EXPORT(day_at_geopotential) void day_at_geopotential(double metres) noexcept {
  put_state(day().at_geopotential(metres));
}
WEB_EXPORT(day_at_pressure) void day_at_pressure(double pascals) noexcept {
  put_state(day().at_pressure(pascals));
}

WEB_EXPORT(day_true_altitude)
void day_true_altitude(double indicated, double setting, double elevation) noexcept {
  put_value(airdata::true_altitude(day(), indicated, setting, elevation));
}
WEB_EXPORT(day_indicated_altitude)
void day_indicated_altitude(double true_altitude, double setting, double elevation) noexcept {
  put_value(airdata::indicated_altitude(day(), true_altitude, setting, elevation));
}

WEB_EXPORT(cold_temperature_correction)
void cold_temperature_correction(double height, double temperature, double elevation) noexcept {
  put_value(airdata::cold_temperature_correction(height, temperature, elevation));
}
WEB_EXPORT(aerodrome_deviation)
void aerodrome_deviation(double temperature, double elevation) noexcept {
  put_value(airdata::aerodrome_deviation(temperature, elevation));
}
