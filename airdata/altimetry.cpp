// Pressure altitude, the standard's pressure and temperature at one, the
// altimeter setting (QNH) and indicated altitude: the standard's layer
// formulas and their closed-form inverses, checked inputs first.
#include "airdata/airdata.h"
#include "airdata/standard.h"

namespace airdata {
namespace {

Value failed(Status status) noexcept { return {status, Value{}.value}; }
Value ok(double value) noexcept { return {Status::ok, value}; }

}  // namespace

Value pressure_altitude(double static_pressure) noexcept {
  const Status s = detail::check_pressure(static_pressure);
  if (s != Status::ok) return failed(s);
  return ok(detail::altitude_of_pressure(static_pressure));
}

Value standard_pressure(double pressure_altitude) noexcept {
  const Status s = detail::check_altitude(pressure_altitude);
  if (s != Status::ok) return failed(s);
  return ok(detail::standard_air(pressure_altitude).pressure);
}

Value standard_temperature(double pressure_altitude) noexcept {
  const Status s = detail::check_altitude(pressure_altitude);
  if (s != Status::ok) return failed(s);
  return ok(detail::standard_air(pressure_altitude).temperature);
}

Value altimeter_setting(double station_pressure, double station_elevation) noexcept {
  const Value station = pressure_altitude(station_pressure);
  if (station.status != Status::ok) return station;
  // The setting is the standard's pressure as far below the station's
  // pressure altitude as the station stands above the datum.
  return standard_pressure(station.value - station_elevation);
}

Value indicated_altitude(double static_pressure, double altimeter_setting) noexcept {
  const Value at = pressure_altitude(static_pressure);
  if (at.status != Status::ok) return at;
  const Value datum = pressure_altitude(altimeter_setting);
  if (datum.status != Status::ok) return datum;
  return ok(at.value - datum.value);
}

Value pressure_altitude_from_indicated(double indicated_altitude,
                                       double altimeter_setting) noexcept {
  const Value datum = pressure_altitude(altimeter_setting);
  if (datum.status != Status::ok) return datum;
  const double h = indicated_altitude + datum.value;
  const Status s = detail::check_altitude(h);  // NaN in, NaN out
  if (s != Status::ok) return failed(s);
  return ok(h);
}

}  // namespace airdata
