// The airdata library's whole face with arbitrary doubles and unit
// spellings.
//
// Input: a mode byte, four doubles of 8 bytes each (zero-padded when the
// input ends), then the rest as a unit spelling (the units mode). Mode % 8
// picks the call: pressure altitude, altimeter setting, indicated altitude,
// density, airspeeds at p and T, airspeeds at a pressure altitude, airspeeds
// at a geometric altitude, the units. Bit 0x80 maps the doubles' bits onto
// the inputs' meaningful ranges (pressures logarithmically over a little
// more than the standard reaches below 86 km, temperatures 150..350 K,
// altitudes over a little more than -5..86 km, speeds as Mach 0..6);
// otherwise they are the bits as they stand (NaN, infinities, huge, tiny,
// negative).
//
// Properties: every status but ok comes with every value NaN; ok comes with
// finite values (and non-negative speeds and pressures, a Mach within
// max_mach); a NaN input never gives ok; and the round trips hold: pressure
// altitude and the standard's pressure, the station reading its elevation
// with its QNH, the airspeeds from each of their speeds, a unit to SI and
// back.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "airdata/airdata.h"
#include "fuzz/fuzz_support.h"

namespace {

using airdata::Airspeeds;
using airdata::Speed;
using airdata::Status;
using airdata::Value;

double fraction(std::uint64_t bits) { return static_cast<double>(bits >> 11) / 9007199254740992.0; }

double log_between(double lo, double hi, double f) {
  return std::exp(std::log(lo) + (std::log(hi) - std::log(lo)) * f);
}

double relative(double a, double b) {
  if (a == b) return 0.0;
  return std::fabs(a - b) / std::fmax(std::fabs(a), std::fabs(b));
}

void check_value(const Value& v, const char* call, double x, double y) {
  if (v.status != Status::ok) {
    FUZZ_CHECK(std::isnan(v.value), "%s(%.17g, %.17g): status %s with %.17g", call, x, y,
               airdata::to_string(v.status), v.value);
    return;
  }
  FUZZ_CHECK(std::isfinite(v.value), "%s(%.17g, %.17g): ok with %.17g", call, x, y, v.value);
}

// Any NaN among the inputs of a call means it cannot be ok.
void check_nan_refused(Status s, const char* call, double x, double y) {
  if (std::isnan(x) || std::isnan(y)) {
    FUZZ_CHECK(s != Status::ok, "%s(%.17g, %.17g): ok with a NaN input", call, x, y);
  }
}

const double* field(const Airspeeds& a, Speed s) {
  switch (s) {
    case Speed::cas: return &a.cas;
    case Speed::eas: return &a.eas;
    case Speed::tas: return &a.tas;
    case Speed::mach: return &a.mach;
  }
  return &a.mach;
}

void check_airspeeds(const Airspeeds& a, double p, double t) {
  const double values[] = {a.cas, a.eas, a.tas, a.mach, a.impact_pressure, a.dynamic_pressure};
  for (double v : values) {
    if (a.status != Status::ok) {
      FUZZ_CHECK(std::isnan(v), "airspeeds at %.17g Pa %.17g K: status %s with %.17g", p, t,
                 airdata::to_string(a.status), v);
    } else {
      FUZZ_CHECK(std::isfinite(v) && v >= 0.0, "airspeeds at %.17g Pa %.17g K: ok with %.17g", p,
                 t, v);
    }
  }
  if (a.status != Status::ok) return;
  FUZZ_CHECK(a.mach <= airdata::max_mach, "Mach %.17g", a.mach);
  // Round trips from every speed, where none of them is so small that its
  // square underflows (then the speeds are zero to the last digit instead).
  const double smallest = std::fmin(std::fmin(a.cas, a.eas), std::fmin(a.tas, a.mach));
  if (!(smallest > 1e-100)) return;
  for (Speed from : {Speed::cas, Speed::eas, Speed::tas, Speed::mach}) {
    const Airspeeds again = airdata::airspeeds(from, *field(a, from), p, t);
    FUZZ_CHECK(again.status == Status::ok, "from speed %d of Mach %.17g at %.17g Pa %.17g K: %s",
               static_cast<int>(from), a.mach, p, t, airdata::to_string(again.status));
    for (Speed to : {Speed::cas, Speed::eas, Speed::tas, Speed::mach}) {
      FUZZ_CHECK(relative(*field(again, to), *field(a, to)) <= 1e-11,
                 "speed %d -> %d at Mach %.17g, %.17g Pa, %.17g K: %.17g vs %.17g",
                 static_cast<int>(from), static_cast<int>(to), a.mach, p, t, *field(again, to),
                 *field(a, to));
    }
  }
}

void check_units(std::string_view spelling, double value) {
  const airdata::UnitLookup found = airdata::find_unit(spelling);
  if (found.status != airdata::UnitStatus::ok) {
    FUZZ_CHECK(found.status == airdata::UnitStatus::unknown_unit && found.unit == nullptr,
               "lookup of %zu bytes: status %d", spelling.size(), static_cast<int>(found.status));
    FUZZ_CHECK(std::isnan(airdata::convert(value, spelling, "m").value), "unknown unit converted");
    return;
  }
  const airdata::Unit& u = *found.unit;
  FUZZ_CHECK(airdata::spellings(u.dimension)[0] != '\0', "empty list of %s",
             airdata::to_string(u.dimension));
  // Other dimensions refuse it (a temperature difference takes the temperature units).
  for (std::size_t d = 0; d < airdata::dimension_count; ++d) {
    const auto dim = static_cast<airdata::Dimension>(d);
    const airdata::UnitLookup in = airdata::find_unit_for(dim, spelling);
    FUZZ_CHECK((in.status == airdata::UnitStatus::ok) == airdata::measures(u, dim) && in.unit == &u,
               "%s as %s: status %d", u.symbol, airdata::to_string(dim), static_cast<int>(in.status));
  }
  if (!std::isfinite(value) || std::fabs(value) > 1e300) return;
  const double back = airdata::from_si(u, airdata::to_si(u, value));
  FUZZ_CHECK(std::fabs(back - value) <= 1e-15 * (std::fabs(value) + u.offset) + 1e-300,
             "%s: %.17g back as %.17g", u.symbol, value, back);
  const airdata::Conversion same = airdata::convert(value, spelling, u.symbol);
  FUZZ_CHECK(same.status == airdata::UnitStatus::ok && same.value == value, "%s to itself",
             u.symbol);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Reader in(data, size);
  const std::uint8_t mode = in.byte();
  std::uint64_t bits[4];
  double x[4];
  for (int i = 0; i < 4; ++i) {
    in.bytes(&bits[i], sizeof bits[i]);
    std::memcpy(&x[i], &bits[i], sizeof x[i]);
  }
  const int call = mode % 8;
  if (mode & 0x80) {
    // x[0] a speed (Mach 0..6 as a share of the speed of sound), x[1] a
    // pressure, x[2] a temperature or dew point, x[3] an altitude or
    // offset.
    x[0] = 6.0 * 340.0 * fraction(bits[0]);
    x[1] = log_between(0.3, 2e5, fraction(bits[1]));
    x[2] = 150.0 + 200.0 * fraction(bits[2]);
    x[3] = -5100.0 + 91200.0 * fraction(bits[3]);
  }
  const Speed given = static_cast<Speed>(bits[0] % 5);  // 4 is no Speed
  switch (call) {
    case 0: {
      const Value h = airdata::pressure_altitude(x[1]);
      check_value(h, "pressure_altitude", x[1], 0.0);
      check_nan_refused(h.status, "pressure_altitude", x[1], 0.0);
      if (h.status == Status::ok) {
        const Value p = airdata::standard_pressure(h.value);
        FUZZ_CHECK(p.status == Status::ok && relative(p.value, x[1]) <= 1e-13,
                   "pressure %.17g -> %.17g m' -> %.17g", x[1], h.value, p.value);
      }
      const Value p = airdata::standard_pressure(x[3]);
      check_value(p, "standard_pressure", x[3], 0.0);
      check_value(airdata::standard_temperature(x[3]), "standard_temperature", x[3], 0.0);
      break;
    }
    case 1: {
      const Value qnh = airdata::altimeter_setting(x[1], x[3]);
      check_value(qnh, "altimeter_setting", x[1], x[3]);
      check_nan_refused(qnh.status, "altimeter_setting", x[1], x[3]);
      if (qnh.status == Status::ok) {
        const Value reading = airdata::indicated_altitude(x[1], qnh.value);
        FUZZ_CHECK(reading.status == Status::ok && std::fabs(reading.value - x[3]) <= 1e-6,
                   "station %.17g Pa at %.17g reads %.17g with QNH %.17g", x[1], x[3],
                   reading.value, qnh.value);
      }
      break;
    }
    case 2: {
      const Value h = airdata::indicated_altitude(x[1], x[2] * 500.0);
      check_value(h, "indicated_altitude", x[1], x[2] * 500.0);
      const Value back = airdata::pressure_altitude_from_indicated(x[3], x[1]);
      check_value(back, "pressure_altitude_from_indicated", x[3], x[1]);
      check_nan_refused(back.status, "pressure_altitude_from_indicated", x[3], x[1]);
      break;
    }
    case 3: {
      const Value dry = airdata::air_density(x[1], x[2]);
      check_value(dry, "air_density", x[1], x[2]);
      check_nan_refused(dry.status, "air_density", x[1], x[2]);
      const double dew = (mode & 0x80) ? x[2] - fraction(bits[3]) * 80.0 : x[3];
      const Value moist = airdata::humid_air_density(x[1], x[2], dew);
      check_value(moist, "humid_air_density", x[1], dew);
      check_nan_refused(moist.status, "humid_air_density", x[2], dew);
      if (moist.status == Status::ok) {
        FUZZ_CHECK(moist.value > 0.0 && moist.value <= dry.value, "moist %.17g, dry %.17g",
                   moist.value, dry.value);
      }
      const Value da = airdata::density_altitude(dry.value);
      check_value(da, "density_altitude", dry.value, 0.0);
      break;
    }
    case 4: {
      const double speed = (mode & 0x80) && given == Speed::mach ? x[0] / 340.0 : x[0];
      const Airspeeds a = airdata::airspeeds(given, speed, x[1], x[2]);
      check_airspeeds(a, x[1], x[2]);
      check_nan_refused(a.status, "airspeeds", speed, x[1] + x[2]);
      break;
    }
    case 5:
    case 6: {
      const double speed = (mode & 0x80) && given == Speed::mach ? x[0] / 340.0 : x[0];
      const double offset = (mode & 0x80) ? x[2] - 250.0 : x[2];
      const Airspeeds a = call == 5 ? airdata::airspeeds_at_pressure_altitude(given, speed, x[3], offset)
                                    : airdata::airspeeds_at_geometric(given, speed, x[3], offset);
      check_nan_refused(a.status, "airspeeds at an altitude", speed, x[3] + offset);
      if (a.status == Status::ok) {
        // The speeds hold at the standard's p there; a Mach from any of
        // them gives the rest again through the plain form.
        FUZZ_CHECK(std::isfinite(a.cas + a.eas + a.tas + a.mach) && a.mach <= airdata::max_mach,
                   "ok with a value not finite at %.17g", x[3]);
      } else {
        check_airspeeds(a, x[3], offset);
      }
      break;
    }
    default: {
      const std::string spelling(reinterpret_cast<const char*>(in.rest()), in.left());
      check_units(spelling, x[0]);
      break;
    }
  }
  return 0;
}
