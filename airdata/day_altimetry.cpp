// Altimetry on a day: the standard's pressures an indication and a station
// mean, and the day's column between them.
#include "airdata/day_altimetry.h"

#include <cmath>

#include "airdata/standard.h"
#include "ussa76/elementary.h"

namespace airdata {
namespace {

// Ties the standard's altimetry to a day's column of air. The two altitude calls first turn the
// setting and the elevation into the station's pressure, then run opposite ways: from indication
// to pressure to height on the day, or from height to pressure to indication. The two aerodrome
// calls take no day and share one deviation from the standard's linear lapse. A status is tested
// before the number beside it is used, and nothing is kept between calls.
Value failed(Status status) noexcept { return {status, Value{}.value}; }

Status from_day(ussa76::Status status) noexcept {
  switch (status) {
    case ussa76::Status::ok: return Status::ok;
    case ussa76::Status::not_a_number: return Status::not_a_number;
    case ussa76::Status::out_of_range: return Status::out_of_range;
    case ussa76::Status::invalid_offset: return Status::invalid_input;
  }
  return Status::invalid_input;
}

// The setting's pressure altitude and the station's pressure.
struct Station {
  Status status;
  double setting_altitude;  // H_p(S), m'
  double pressure;          // p_s, Pa
};
// The day is tested first, so one that was not built hides an error in the setting. A NaN
// elevation runs through the sum and is refused by standard_pressure. The zeros of a failed result
// are only fillers.
Station station_of(const ussa76::Day& day, double setting, double elevation) noexcept {
  if (day.status() != ussa76::DayStatus::ok) return {Status::invalid_input, 0.0, 0.0};
  const Value hs = pressure_altitude(setting);
  if (hs.status != Status::ok) return {hs.status, 0.0, 0.0};
  const Value ps = standard_pressure(elevation + hs.value);
  return {ps.status, hs.value, ps.value};
}

}  // namespace

Value true_altitude(const ussa76::Day& day, double indicated_altitude, double altimeter_setting,
                    double station_elevation) noexcept {
  const Station st = station_of(day, altimeter_setting, station_elevation);
  if (st.status != Status::ok) return failed(st.status);
  // If the setting's pressure altitude is 100 m', an indication of 500 m' means the standard's
  // pressure at 600 m'.
  const Value meant = standard_pressure(indicated_altitude + st.setting_altitude);
  if (meant.status != Status::ok) return failed(meant.status);
  const ussa76::DayValue h = day.altitude_through(meant.value, station_elevation, st.pressure);
  if (h.status != ussa76::Status::ok) return failed(from_day(h.status));
  return {Status::ok, h.value};
}

Value indicated_altitude(const ussa76::Day& day, double true_altitude, double altimeter_setting,
                         double station_elevation) noexcept {
  const Station st = station_of(day, altimeter_setting, station_elevation);
  if (st.status != Status::ok) return failed(st.status);
  const ussa76::DayValue p = day.pressure_through(true_altitude, station_elevation, st.pressure);
  if (p.status != ussa76::Status::ok) return failed(from_day(p.status));
  // The day's pressure may lie outside the standard's range, so its status is checked before the
  // setting's altitude is taken off.
  const Value hp = pressure_altitude(p.value);
  if (hp.status != Status::ok) return hp;
  return {Status::ok, hp.value - st.setting_altitude};
}

namespace {

constexpr double lapse = -0.0065;       // L0, K/m
constexpr double tropopause = 11000.0;  // m', where L0 ends

// The standard's temperature at an aerodrome's elevation, and the
// aerodrome temperature's deviation from it.
struct Deviation {
  Status status;
  double standard;   // T0 + L0·h_aero, K
  double deviation;  // t_aero - standard, K
};
Deviation deviation_at(double aerodrome_temperature, double aerodrome_elevation) noexcept {
  if (std::isnan(aerodrome_elevation)) return {Status::not_a_number, 0.0, 0.0};
  const Status t = detail::check_temperature(aerodrome_temperature);
  if (t != Status::ok) return {t, 0.0, 0.0};
  if (!(aerodrome_elevation >= min_pressure_altitude && aerodrome_elevation <= tropopause)) {
    return {Status::out_of_range, 0.0, 0.0};
  }
  // At 1000 m' the standard is 288.15 - 6.5 = 281.65 K, so an aerodrome at 261.65 K deviates by
  // -20 K.
  const double standard_at_aerodrome = detail::T0 + lapse * aerodrome_elevation;
  return {Status::ok, standard_at_aerodrome, aerodrome_temperature - standard_at_aerodrome};
}

}  // namespace

Value aerodrome_deviation(double aerodrome_temperature, double aerodrome_elevation) noexcept {
  const Deviation d = deviation_at(aerodrome_temperature, aerodrome_elevation);
  if (d.status != Status::ok) return failed(d.status);
  return {Status::ok, d.deviation};
}

Value cold_temperature_correction(double height_above_aerodrome, double aerodrome_temperature,
                                  double aerodrome_elevation) noexcept {
  // A NaN height must be caught here, or the range test below would report it as out_of_range.
  if (std::isnan(height_above_aerodrome) || std::isnan(aerodrome_elevation)) {
    return failed(Status::not_a_number);
  }
  const Deviation d = deviation_at(aerodrome_temperature, aerodrome_elevation);
  if (d.status != Status::ok) return failed(d.status);
  if (!(height_above_aerodrome >= 0.0 && aerodrome_elevation + height_above_aerodrome <= tropopause)) {
    return failed(Status::out_of_range);
  }
  // Up to the tropopause the logarithm's argument stays positive. For 300 m' above that aerodrome
  // at -20 K it is 1 - 1.95/281.65, and the correction is about 21.4 m'.
  return {Status::ok, (-d.deviation / lapse) *
                          ussa76::detail::elementary::log(1.0 + lapse * height_above_aerodrome / d.standard)};
}

}  // namespace airdata
