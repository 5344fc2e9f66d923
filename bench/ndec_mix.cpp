/*
 * Builds a fixed list of values, each paired with a conversion string, as input for timing a
 * precision search. Hand-written rows come first; numbers worked out from one altitude follow, all
 * with "lf". That second part depends on calc::atmos, which leaves its results in shared variables
 * that are read straight after the call.
 */
#include "bench/ndec_mix.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "calc/atmos.h"

namespace bench {
namespace {

// T may take at most the eight bytes of `value`; a float fills the first four and the rest stay
// zero. Only the pointer to the conversion is kept, so the string must outlive the mix, as
// literals do.
template <class T>
NdecCall call(T value, const char* conversion) {
  NdecCall c{{}, conversion};
  std::memcpy(c.value, &value, sizeof value);
  return c;
}

std::vector<NdecCall> make_mix() {
  std::vector<NdecCall> mix = {
      // vpr's display table: the value with its bare conversion, then the
      // mantissa of its engineering text.
      call(1000.0, "lf"),
      call(0.1f, "f"),
      call(12345.678, "le"), call(12.345678, "lf"),
      call(-0.00012345, "le"), call(-123.45, "lf"),
      call(0.5, "le"), call(500.0, "lf"),
      call(12000.0, "le"), call(12.0, "lf"),
      call(1.0, "le"), call(1.0, "lf"),
      call(1234.5f, "E"), call(1.2345f, "f"),
      call(1e10, "lg"), call(10.0, "lf"),
      call(999.9999999996, "le"), call(999.9999999996, "lf"),
      call(12.5, "lf deg"), call(12.5, "lf"),
      call(1234.5, "lf ft"),
      call(1234.0, "8.3lf"),
      call(1234.5, "lf\n"),
      call(1000.0, "\nlf"),
      // The altitude prompt's default.
      call(1000.0, "lf"),
  };
  // The report's values at 1000 ft, each a full double.
  const double ft = 1000.0;
  // Must run before theta, delta and sigma are read below. The argument is in kilometres: 1000 ft
  // gives 0.3048.
  calc::atmos(ft / 3280.839895);
  const double t = calc::theta * 288.15, p = calc::delta * 101325.0, rho = calc::sigma * 1.225;
  const double c = t - 273.15, f = c * 1.8 + 32.0;
  // Speed of sound: f + 459.67 is the temperature in Rankine, and 3600 / 5280 turns ft/s into mph.
  // At 55.434 F this gives about 758.59.
  const double mph = std::sqrt((f + 459.67) / 518.67) * 1116.45 * 3600 / 5280;
  const double report[] = {ft / 3280.839895, ft / 5280, ft, calc::theta, calc::delta,
                           calc::sigma, 288.15, 101325.0, 1.225, t, c, f, p, p / 6894.76,
                           rho, rho / 515.379, mph * 1.60934, mph};
  for (double v : report) mix.push_back(call(v, "lf"));
  return mix;
}

}  // namespace

// The first call builds the vector and later ones return the same array, which stays valid because
// nothing changes it afterwards.
const NdecCall* ndec_mix(std::size_t& count) {
  static const std::vector<NdecCall> mix = make_mix();
  count = mix.size();
  return mix.data();
}

}  // namespace bench
