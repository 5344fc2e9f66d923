/*
 * Computes moist-air density, converts between airspeeds and finds the altitudes that belong to a
 * pressure or a density, all in SI units and without shared state. An airspeed is first reduced to
 * a Mach number, from which the other speeds and pressures follow; calibrated airspeed passes
 * through the pitot relation and its inverse, which must stay matched. The altitudes come from
 * ussa76's inverse lookups, cut off at 86 km. Failures are reported in the result's status.
 */
#include "table/interim_airdata.h"

#include "ussa76/ussa76.h"

#include <cmath>

namespace atmtable::interim {

namespace {

// The standard's constants the relations use.
constexpr double p0 = 101325.0;        // Pa
constexpr double T0 = 288.15;          // K
constexpr double M0 = 28.9644;         // kg/kmol
constexpr double gas_constant = 8314.32;  // R*, J/(kmol K)
constexpr double gamma = 1.4;
// From the ideal gas law, about 1.225 kg/m³.
constexpr double rho0 = p0 * M0 / (gas_constant * T0);
constexpr double water_molar_mass = 18.01528;  // kg/kmol
constexpr double upper_boundary = 86000.0;     // m, geometric

// Pitot relation: impact pressure over static pressure at Mach m.
// Isentropic to Mach 1, then Rayleigh's (a normal shock ahead of the probe).
double pitot(double m) {
  const double m2 = m * m;
  // expm1 and log1p keep the digits that subtracting 1 would lose at low speed, where the result
  // is near 0.7·m². At Mach 1 both branches give 1.2^3.5 - 1, about 0.893, so the curve has no
  // step.
  if (m <= 1) return std::expm1(3.5 * std::log1p(0.2 * m2));
  return std::pow(1.2 * m2, 3.5) * std::pow(6 / (7 * m2 - 1), 2.5) - 1;
}

// The Mach number whose pitot ratio is x (x >= 0).
double mach_of(double x) {
  const double at_one = pitot(1.0);
  // The subsonic branch solved for M: a ratio of 1.2^3.5 - 1 gives sqrt(5·0.2) = 1.
  if (x <= at_one) return std::sqrt(5 * std::expm1(std::log1p(x) / 3.5));
  // Newton's method on 3.5·ln(1.2 M²) + 2.5·ln(6/(7M² - 1)) = ln(1 + x),
  // increasing in M beyond 1; from a start above the root it falls to it.
  const double target = std::log1p(x);
  double m = std::sqrt((1 + x) / 1.2) + 1;
  for (int i = 0; i < 100; ++i) {
    const double m2 = m * m;
    const double g = 3.5 * std::log(1.2 * m2) + 2.5 * std::log(6 / (7 * m2 - 1)) - target;
    const double slope = 7 / m - 35 * m / (7 * m2 - 1);
    const double next = m - g / slope;
    // A step to 1 or below, or to NaN, is replaced by going halfway to 1, which keeps m on the
    // supersonic side where the logarithm is defined.
    if (!(next > 1)) {
      m = (m + 1) / 2;
      continue;
    }
    // The tolerance is less than the gap between neighbouring doubles, so this holds only when a
    // step leaves m unchanged; otherwise the limit of 100 rounds ends the loop.
    if (std::fabs(next - m) <= 1e-16 * m) return next;
    m = next;
  }
  return m;
}

double sound_speed(double temperature) { return std::sqrt(gamma * gas_constant * temperature / M0); }

}  // namespace

airdata::Value humid_air_density(double pressure, double temperature, double dew_point) noexcept {
  airdata::Value v;
  // Written as a negation so that a NaN dew point is refused too.
  if (!(dew_point > 0) || dew_point > temperature) {
    v.status = airdata::Status::invalid_input;
    return v;
  }
  const double t = dew_point - 273.15;
  // Magnus's formula, in Pa: 610.94 at a dew point of 0 °C. Its exponent has a pole at -243.04 °C,
  // and the pressure falls to zero as that is approached from above, so 0 continues it below.
  const double vapour = t <= -243.04 ? 0.0 : 610.94 * std::exp(17.625 * t / (t + 243.04));
  if (vapour >= pressure) {
    v.status = airdata::Status::invalid_input;
    return v;
  }
  const double eps = water_molar_mass / M0;
  // Water vapour is lighter than dry air, so moist air has the density of warmer dry air: at
  // 288.15 K and 101325 Pa, 610.94 Pa of vapour gives about 288.81 K.
  const double virtual_temperature = temperature / (1 - (vapour / pressure) * (1 - eps));
  v.status = airdata::Status::ok;
  v.value = pressure * M0 / (gas_constant * virtual_temperature);
  return v;
}

airdata::Airspeeds airspeeds(airdata::Speed given, double speed, double pressure,
                             double temperature) noexcept {
  airdata::Airspeeds out;
  if (std::isnan(speed)) return out;
  if (speed < 0) {
    out.status = airdata::Status::invalid_input;
    return out;
  }
  const double a = sound_speed(temperature);
  const double a0 = sound_speed(T0);
  const double density = pressure * M0 / (gas_constant * temperature);
  double mach = 0;
  switch (given) {
    case airdata::Speed::mach:
      mach = speed;
      break;
    case airdata::Speed::tas:
      mach = speed / a;
      break;
    case airdata::Speed::eas:
      mach = speed / std::sqrt(density / rho0) / a;
      break;
    case airdata::Speed::cas:
      // Calibrated airspeed is defined at sea level: it fixes the impact pressure there, and that
      // same pressure over the local static pressure gives the Mach number.
      mach = mach_of(p0 * pitot(speed / a0) / pressure);
      break;
  }
  // A NaN Mach number fails this comparison as well and ends as out_of_range.
  if (!(mach <= airdata::max_mach)) {
    out.status = airdata::Status::out_of_range;
    return out;
  }
  out.status = airdata::Status::ok;
  out.mach = mach;
  out.tas = mach * a;
  out.eas = out.tas * std::sqrt(density / rho0);
  out.impact_pressure = pressure * pitot(mach);
  out.cas = a0 * mach_of(out.impact_pressure / p0);
  out.dynamic_pressure = 0.7 * pressure * mach * mach;
  // The speed given goes back to the bit, not as the rounded result of the trip through Mach.
  if (given == airdata::Speed::cas) out.cas = speed;
  if (given == airdata::Speed::tas) out.tas = speed;
  if (given == airdata::Speed::eas) out.eas = speed;
  return out;
}

airdata::Value pressure_altitude(double pressure) noexcept {
  airdata::Value v;
  const ussa76::State s = ussa76::from_pressure(pressure);
  // The limit is on geometric altitude, although the value returned is geopotential.
  if (s.status != ussa76::Status::ok || s.geometric_altitude > upper_boundary) {
    v.status = std::isnan(pressure) ? airdata::Status::not_a_number : airdata::Status::out_of_range;
    return v;
  }
  v.status = airdata::Status::ok;
  v.value = s.geopotential_altitude;
  return v;
}

airdata::Value density_altitude(double density) noexcept {
  airdata::Value v;
  const ussa76::State s = ussa76::from_density(density);
  if (s.status != ussa76::Status::ok || s.geometric_altitude > upper_boundary) {
    v.status = std::isnan(density) ? airdata::Status::not_a_number : airdata::Status::out_of_range;
    return v;
  }
  v.status = airdata::Status::ok;
  v.value = s.geopotential_altitude;
  return v;
}

}  // namespace atmtable::interim
