// The bridge to ussa76's lower atmosphere, and the input checks built on
// its range.
#include "airdata/standard.h"

#include <cmath>

#include "ussa76/altitude.h"
#include "ussa76/lower_atmosphere.h"
#include "ussa76/ussa76.h"

namespace airdata::detail {
namespace {

using ussa76::detail::geopotential_from_geometric;

// Connects the airspeed code to the standard atmosphere and decides which inputs it covers. The
// pressure and density limits are not written down but computed from the atmosphere at the two
// altitude ends, once, and kept by range(). The check functions compare inputs with these or with
// fixed limits, and the altitude lookups clamp their results to the same span. These assertions
// stop the build if the altitude constants drift from the standard's own ends.
static_assert(geopotential_from_geometric(ussa76::min_altitude) == min_pressure_altitude,
              "the range's bottom is the standard's -5 km");
static_assert(geopotential_from_geometric(lower_top) == max_pressure_altitude,
              "the range's top is the standard's 86 km");

// A result even one rounding beyond an end would fail check_altitude, so it is pulled back.
// Pressures far outside also come back as an end, so a caller that must tell them apart checks
// first. NaN fails both comparisons and passes through.
double clamp_to_range(double h) noexcept {
  return h < min_pressure_altitude ? min_pressure_altitude
                                   : (h > max_pressure_altitude ? max_pressure_altitude : h);
}

// Pressure and density fall with height, so the top gives the minima and the bottom the maxima.
// The densities follow from the ideal gas law with the molecular temperature, which makes the
// molecular-weight ratio unnecessary.
Range make_range() noexcept {
  const ussa76::detail::LowerAir top =
      ussa76::detail::lower_air(lower_top, max_pressure_altitude);
  const ussa76::detail::LowerAir bottom =
      ussa76::detail::lower_air(ussa76::min_altitude, min_pressure_altitude);
  return {top.pressure, bottom.pressure,
          top.pressure * M0 / (gas_constant * top.molecular_temperature),
          bottom.pressure * M0 / (gas_constant * bottom.molecular_temperature)};
}

}  // namespace

StandardAir standard_air(double h) noexcept {
  // Only the pressure and TM are used, and neither depends on the
  // molecular-weight ratio, so the geometric altitude passed is h itself.
  const ussa76::detail::LowerAir air = ussa76::detail::lower_air(h, h);
  return {air.pressure, air.molecular_temperature};
}

double altitude_of_pressure(double pascals) noexcept {
  return clamp_to_range(ussa76::detail::geopotential_of_pressure(pascals));
}

double altitude_of_density(double kg_per_m3) noexcept {
  return clamp_to_range(ussa76::detail::geopotential_of_density(kg_per_m3));
}

const Range& range() noexcept {
  // Made once, thread-safely, on first use; never changed after.
  static const Range r = make_range();
  return r;
}

Status check_pressure(double pascals) noexcept {
  // NaN is tested first because it would also fail the comparison with 0 and be reported as
  // invalid_input.
  if (std::isnan(pascals)) return Status::not_a_number;
  if (!(pascals > 0.0)) return Status::invalid_input;
  const Range& r = range();
  // Zero and negative pressures have been turned away by now, so this catches real pressures
  // outside the span, and infinity.
  if (!(pascals >= r.min_pressure && pascals <= r.max_pressure)) return Status::out_of_range;
  return Status::ok;
}

Status check_temperature(double kelvin) noexcept {
  if (std::isnan(kelvin)) return Status::not_a_number;
  if (!(kelvin > 0.0)) return Status::invalid_input;
  if (!(kelvin >= min_temperature && kelvin <= max_temperature)) return Status::out_of_range;
  return Status::ok;
}

// There is no invalid_input here: altitudes below sea level are meaningful, down to the range's
// bottom.
Status check_altitude(double pressure_altitude) noexcept {
  if (std::isnan(pressure_altitude)) return Status::not_a_number;
  if (!(pressure_altitude >= min_pressure_altitude && pressure_altitude <= max_pressure_altitude)) {
    return Status::out_of_range;
  }
  return Status::ok;
}

}  // namespace airdata::detail

namespace airdata {

double min_static_pressure() noexcept { return detail::range().min_pressure; }
double max_static_pressure() noexcept { return detail::range().max_pressure; }

}  // namespace airdata
