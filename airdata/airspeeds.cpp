// The four airspeeds of one flight condition from any one of them.
//
// Everything goes through the Mach number M and the impact ratio
// f(M) = q_c/p:
//   TAS = M·a,  a = sqrt(gamma·R*·T/M0);
//   EAS = TAS·sqrt(rho/rho0) = M·a0·sqrt(p/p0)   (the temperature cancels);
//   CAS = a0·M_c,  f(M_c) = q_c/p0 = f(M)·p/p0;
//   q   = 0.7·p·M²  (= ½·rho·TAS², gamma/2 = 0.7).
// rho0 and a0 are the standard's sea-level values computed from its
// constants, so at sea level on a standard day CAS = EAS = TAS exactly.
#include <cmath>
#include <limits>

#include "airdata/airdata.h"
#include "airdata/airspeed_forms.h"
#include "airdata/pitot.h"
#include "airdata/standard.h"
#include "ussa76/ussa76.h"

namespace airdata {
namespace {

using detail::gamma;
using detail::gas_constant;
using detail::M0;
using detail::p0;
using detail::T0;

using detail::speed_of_sound;
double sea_level_speed_of_sound() noexcept { return speed_of_sound(T0); }

Airspeeds failed(Status status) noexcept {
  Airspeeds a;
  a.status = status;
  return a;
}

bool valid(Speed given) noexcept { return static_cast<unsigned char>(given) <= 3; }

Status check_speed(double speed) noexcept {
  if (std::isnan(speed)) return Status::not_a_number;
  if (speed < 0.0) return Status::invalid_input;
  if (std::isinf(speed)) return Status::out_of_range;
  return Status::ok;
}

// The flight Mach (from a speed other than Mach) if it is within max_mach,
// else NaN.
double within_limit(double mach) noexcept {
  if (mach <= max_mach) return mach;
  return mach <= detail::max_mach_with_margin ? max_mach : std::numeric_limits<double>::quiet_NaN();
}

// The airspeeds at a checked pressure and temperature from a checked speed.
//
// At sea-level pressure the calibrated Mach is the flight Mach by
// definition (the same impact pressure at the same static pressure), so it
// is taken as such rather than through f and its inverse: CAS = EAS = TAS
// exactly at sea level on a standard day.
Airspeeds evaluate(Speed given, double speed, double p, double temperature) noexcept {
  const double a0 = sea_level_speed_of_sound();
  const double a = speed_of_sound(temperature);
  const double pressure_ratio = p / p0;
  const bool at_sea_level_pressure = p == p0;
  double mach = speed;  // Speed::mach
  double calibrated_impact = 0.0;  // q_c of a given CAS, Pa
  switch (given) {
    case Speed::cas: {
      const double calibrated = speed / a0;
      calibrated_impact = p0 * detail::impact_ratio(calibrated);
      if (at_sea_level_pressure) {
        mach = calibrated;
        break;
      }
      // f of the flight Mach is the calibrated impact pressure over this p.
      // Ratios far beyond max_mach's (31.7) are refused before the inverse
      // sees them (an infinite one has no Newton step); within_limit below
      // draws the line itself.
      const double ratio = calibrated_impact / p;
      if (!(ratio <= detail::impact_ratio_guard)) return failed(Status::out_of_range);
      mach = detail::mach_of_impact_ratio(ratio);
      break;
    }
    case Speed::eas: mach = speed / (a0 * std::sqrt(pressure_ratio)); break;
    case Speed::tas: mach = speed / a; break;
    case Speed::mach: break;
  }
  if (given == Speed::mach) {
    if (!(mach <= max_mach)) return failed(Status::out_of_range);
  } else {
    mach = within_limit(mach);
    if (std::isnan(mach)) return failed(Status::out_of_range);
  }
  // A given CAS defines the impact pressure; otherwise the flight Mach does.
  const double impact = given == Speed::cas ? calibrated_impact : p * detail::impact_ratio(mach);
  Airspeeds r;
  r.status = Status::ok;
  if (given == Speed::cas) {
    r.cas = speed;
  } else if (at_sea_level_pressure) {
    r.cas = a0 * mach;
  } else {
    r.cas = a0 * detail::mach_of_impact_ratio(impact / p0);
  }
  r.mach = mach;
  r.tas = given == Speed::tas ? speed : mach * a;
  r.eas = given == Speed::eas ? speed : mach * a0 * std::sqrt(pressure_ratio);
  r.impact_pressure = impact;
  r.dynamic_pressure = detail::half_gamma * p * mach * mach;
  return r;
}

}  // namespace

Airspeeds airspeeds(Speed given, double speed, double static_pressure,
                    double temperature) noexcept {
  if (!valid(given)) return failed(Status::invalid_input);
  Status s = detail::check_pressure(static_pressure);
  if (s == Status::ok) s = detail::check_temperature(temperature);
  if (s == Status::ok) s = check_speed(speed);
  if (s != Status::ok) return failed(s);
  return evaluate(given, speed, static_pressure, temperature);
}

Airspeeds airspeeds_at_pressure_altitude(Speed given, double speed, double pressure_altitude,
                                         double temperature_offset) noexcept {
  if (!valid(given)) return failed(Status::invalid_input);
  const Status s = detail::check_altitude(pressure_altitude);
  if (s != Status::ok) return failed(s);
  if (std::isnan(temperature_offset)) return failed(Status::not_a_number);
  if (!(std::fabs(temperature_offset) <= ussa76::max_temperature_offset)) {
    return failed(Status::invalid_input);
  }
  const detail::StandardAir air = detail::standard_air(pressure_altitude);
  const double temperature = air.temperature + temperature_offset;
  Status v = detail::check_temperature(temperature);
  if (v == Status::ok) v = check_speed(speed);
  if (v != Status::ok) return failed(v);
  return evaluate(given, speed, air.pressure, temperature);
}

Airspeeds airspeeds_at_geometric(Speed given, double speed, double geometric_altitude,
                                 double temperature_offset) noexcept {
  if (!valid(given)) return failed(Status::invalid_input);
  if (std::isnan(geometric_altitude)) return failed(Status::not_a_number);
  if (!(geometric_altitude >= ussa76::min_altitude && geometric_altitude < detail::lower_top)) {
    return failed(Status::out_of_range);
  }
  if (std::isnan(temperature_offset)) return failed(Status::not_a_number);
  const ussa76::State state = ussa76::at_geometric(geometric_altitude, temperature_offset);
  if (state.status != ussa76::Status::ok) return failed(Status::invalid_input);
  Status v = detail::check_temperature(state.molecular_temperature);
  if (v == Status::ok) v = check_speed(speed);
  if (v != Status::ok) return failed(v);
  // The molecular-scale temperature: with M0 it gives the standard's
  // density and speed of sound, also in 80-86 km where M falls.
  return evaluate(given, speed, state.pressure, state.molecular_temperature);
}

}  // namespace airdata
