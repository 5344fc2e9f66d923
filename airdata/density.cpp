// The air's density, dry and from a dew point, and density altitude.
#include <cmath>

#include "airdata/airdata.h"
#include "airdata/standard.h"
#include "airdata/unit_table.h"
#include "ussa76/elementary.h"

namespace airdata {
namespace {

using detail::gas_constant;
using detail::M0;

// Molar mass of water over that of dry air.
constexpr double epsilon = 18.01528 / M0;

// The Magnus form's constants (Alduchov and Eskridge 1996, over water).
constexpr double magnus_pressure = 610.94;      // Pa at 0 °C
constexpr double magnus_slope = 17.625;
constexpr double magnus_temperature = 243.04;   // °C
using detail::celsius_zero;                     // K at 0 °C

Value failed(Status status) noexcept { return {status, Value{}.value}; }

// Vapour pressure over water at the dew point, Pa. Where the form's
// denominator reaches zero (t = -243.04 °C) its limit from above is 0, and
// 0 it stays below: air that cold holds no vapour.
double vapour_pressure(double dew_point) noexcept {
  const double t = dew_point - celsius_zero;
  const double denominator = t + magnus_temperature;
  if (!(denominator > 0.0)) return 0.0;
  return magnus_pressure * ussa76::detail::elementary::exp(magnus_slope * t / denominator);
}

Status check_air(double static_pressure, double temperature) noexcept {
  const Status s = detail::check_pressure(static_pressure);
  return s != Status::ok ? s : detail::check_temperature(temperature);
}

}  // namespace

Value air_density(double static_pressure, double temperature) noexcept {
  const Status s = check_air(static_pressure, temperature);
  if (s != Status::ok) return failed(s);
  return {Status::ok, static_pressure * M0 / (gas_constant * temperature)};
}

Value humid_air_density(double static_pressure, double temperature, double dew_point) noexcept {
  const Status s = check_air(static_pressure, temperature);
  if (s != Status::ok) return failed(s);
  if (std::isnan(dew_point)) return failed(Status::not_a_number);
  if (!(dew_point > 0.0 && dew_point <= temperature)) return failed(Status::invalid_input);
  const double e = vapour_pressure(dew_point);
  if (!(e < static_pressure)) return failed(Status::invalid_input);
  const double virtual_temperature = temperature / (1.0 - (e / static_pressure) * (1.0 - epsilon));
  return {Status::ok, static_pressure * M0 / (gas_constant * virtual_temperature)};
}

Value density_altitude(double density) noexcept {
  if (std::isnan(density)) return failed(Status::not_a_number);
  if (!(density > 0.0)) return failed(Status::invalid_input);
  const detail::Range& r = detail::range();
  if (!(density >= r.min_density && density <= r.max_density)) return failed(Status::out_of_range);
  return {Status::ok, detail::altitude_of_density(density)};
}

}  // namespace airdata
