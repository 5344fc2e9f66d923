// The standard atmosphere library with arbitrary doubles.
//
// Input: a mode byte, then 8 bytes of the argument, then 8 bytes of a
// temperature offset (zero-padded when the input ends). Mode % 6 picks the
// call: at_geometric, at_geopotential, their feet forms, from_pressure,
// from_density. Bit 0x80 makes the argument's bits a fraction of the range
// (altitude -5..1000 km, pressure and density logarithmically over a little
// more than what the standard reaches); bit 0x40 makes the offset's bits a
// fraction of -100..+100 K. Otherwise both are the bits as they stand (NaN,
// infinities, huge, tiny, negative).
//
// Properties: every status but ok comes with every quantity NaN; an ok state
// has every quantity the standard defines at its altitude finite and (but
// the altitudes, and hydrogen below 150 km) positive, and every other one
// NaN; NaN input gives not_a_number; an altitude in range with an offset
// within bounds below 86 km gives ok, and so does every geopotential
// altitude between the range's converted ends without an offset; an
// inverse's state has the asked value, to the search's tolerance.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "ussa76/ussa76.h"

namespace {

using ussa76::Quantity;
using ussa76::State;
using ussa76::Status;

constexpr double kFeet = 0.3048;  // m
constexpr double kLowestPressure = 1e-9, kHighestPressure = 2e5;  // Pa, a little beyond
constexpr double kLowestDensity = 1e-15, kHighestDensity = 3.0;   // kg/m^3, a little beyond
// The range's ends as geopotential altitudes, H = r0·Z/(r0 + Z), m'.
constexpr double kR0 = 6356766.0;  // m, the standard's earth radius
constexpr double kLowestGeopotential = kR0 * -5000.0 / (kR0 + -5000.0);
constexpr double kHighestGeopotential = kR0 * 1e6 / (kR0 + 1e6);
// An inverse's state holds the asked value to this relative difference:
// the upper search stops within 1e-4 m, a few 1e-8 of the scale height.
constexpr double kInverseMatch = 1e-6;
constexpr double kDensityGapAt110Km = 1.2e-6;

double fraction(std::uint64_t bits) { return static_cast<double>(bits >> 11) / 9007199254740992.0; }

double log_between(double lo, double hi, double f) {
  return std::exp(std::log(lo) + (std::log(hi) - std::log(lo)) * f);
}

void check_state(const State& s, const char* call, double arg, double offset) {
  if (s.status != Status::ok) {
    for (std::size_t i = 0; i < ussa76::quantity_count; ++i) {
      const ussa76::QuantityInfo& q = ussa76::quantities()[i];
      FUZZ_CHECK(std::isnan(s.*q.field), "%s(%.17g, %.17g): status %s with %s = %g", call, arg,
                 offset, ussa76::to_string(s.status), q.short_name, s.*q.field);
    }
    return;
  }
  const double z = s.geometric_altitude;
  FUZZ_CHECK(z >= ussa76::min_altitude && z <= ussa76::max_altitude, "%s(%.17g): Z %.17g", call,
             arg, z);
  for (std::size_t i = 0; i < ussa76::quantity_count; ++i) {
    const ussa76::QuantityInfo& q = ussa76::quantities()[i];
    const double v = s.*q.field;
    const bool species = q.quantity >= Quantity::nN2;
    const bool transport = q.quantity >= Quantity::a && q.quantity <= Quantity::k;
    const bool defined = species ? z >= 86000.0 : (transport ? z <= 86000.0 : true);
    if (!defined) {
      FUZZ_CHECK(std::isnan(v), "%s(%.17g, %.17g): %s = %g at Z %.17g, undefined there", call,
                 arg, offset, q.short_name, v, z);
      continue;
    }
    const bool altitude = q.quantity == Quantity::Z || q.quantity == Quantity::H;
    const bool may_be_zero = q.quantity == Quantity::nH && z < 150000.0;
    FUZZ_CHECK(std::isfinite(v) && (altitude || v > 0.0 || (may_be_zero && v == 0.0)),
               "%s(%.17g, %.17g): %s = %g at Z %.17g", call, arg, offset, q.short_name, v, z);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Reader in(data, size);
  const std::uint8_t mode = in.byte();
  std::uint64_t arg_bits, offset_bits;
  in.bytes(&arg_bits, sizeof arg_bits);
  in.bytes(&offset_bits, sizeof offset_bits);
  double arg, offset;
  std::memcpy(&arg, &arg_bits, sizeof arg);
  std::memcpy(&offset, &offset_bits, sizeof offset);
  const int call = mode % 6;
  if (mode & 0x80) {
    const double f = fraction(arg_bits);
    if (call == 4) {
      arg = log_between(kLowestPressure, kHighestPressure, f);
    } else if (call == 5) {
      arg = log_between(kLowestDensity, kHighestDensity, f);
    } else {
      arg = ussa76::min_altitude + (ussa76::max_altitude - ussa76::min_altitude) * f;
      if (call == 2 || call == 3) arg /= kFeet;
    }
  }
  if (mode & 0x40) offset = -100.0 + 200.0 * fraction(offset_bits);

  static const char* const names[] = {"at_geometric",      "at_geopotential",
                                      "at_geometric_feet", "at_geopotential_feet",
                                      "from_pressure",     "from_density"};
  State s;
  switch (call) {
    case 0: s = ussa76::at_geometric(arg, offset); break;
    case 1: s = ussa76::at_geopotential(arg, offset); break;
    case 2: s = ussa76::at_geometric_feet(arg, offset); break;
    case 3: s = ussa76::at_geopotential_feet(arg, offset); break;
    case 4: s = ussa76::from_pressure(arg); break;
    default: s = ussa76::from_density(arg); break;
  }
  const char* name = names[call];
  check_state(s, name, arg, offset);

  if (std::isnan(arg)) {
    FUZZ_CHECK(s.status == Status::not_a_number, "%s(NaN): status %s", name,
               ussa76::to_string(s.status));
  }
  if (call == 0 && arg >= ussa76::min_altitude && arg < 86000.0 && std::fabs(offset) <= 100.0) {
    // Every temperature below 86 km is above 186 K, so such an offset is valid.
    FUZZ_CHECK(s.status == Status::ok, "at_geometric(%.17g, %.17g): status %s", arg, offset,
               ussa76::to_string(s.status));
  }
  if (call == 1 && offset == 0.0 && arg >= kLowestGeopotential && arg <= kHighestGeopotential) {
    FUZZ_CHECK(s.status == Status::ok, "at_geopotential(%.17g): status %s", arg,
               ussa76::to_string(s.status));
  }
  if (call == 0 && (arg < ussa76::min_altitude || arg > ussa76::max_altitude)) {
    FUZZ_CHECK(s.status == Status::out_of_range, "at_geometric(%.17g): status %s", arg,
               ussa76::to_string(s.status));
  }
  if (call >= 4 && s.status == Status::ok) {
    const double got = call == 4 ? s.pressure : s.density;
    // Densities in the gap at 110 km, where the temperature steps, give the
    // boundary, whose density lies up to 1.1e-6 away.
    const bool in_gap = call == 5 && std::fabs(s.geometric_altitude - 110000.0) < 1e-3;
    const double match = in_gap ? kDensityGapAt110Km : kInverseMatch;
    FUZZ_CHECK(std::fabs(got - arg) <= match * arg, "%s(%.17g) gave Z %.17g with %.17g",
               name, arg, s.geometric_altitude, got);
  }
  return 0;
}
