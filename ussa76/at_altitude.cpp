// The public entry points by altitude: range and NaN checks, the offset
// rules, and the choice of atmosphere. Checks come in this order: a NaN
// altitude, then the range, then the offset.
#include <cmath>
#include <limits>

#include "ussa76/altitude.h"
#include "ussa76/constants.h"
#include "ussa76/lower_state.h"
#include "ussa76/state_builder.h"
#include "ussa76/upper/state.h"
#include "ussa76/ussa76.h"

namespace ussa76 {
namespace {

bool in_range(double z) noexcept { return z >= min_altitude && z <= max_altitude; }

// The range in geopotential altitude: the geometric ends converted exactly as
// every State's own H is, so that H is always accepted back. Converting such
// an H to Z may round a hair past an end; Z is then the end itself.
constexpr double min_geopotential = detail::geopotential_from_geometric(min_altitude);
constexpr double max_geopotential = detail::geopotential_from_geometric(max_altitude);
static_assert(max_geopotential < detail::r0, "every accepted H has a geometric altitude");

// Z and H name the same altitude, Z within the standard's range.
State evaluate(double z, double h, double temperature_offset) noexcept {
  if (!(std::fabs(temperature_offset) <= max_temperature_offset)) {
    return detail::unavailable(Status::invalid_offset);  // also NaN and infinities
  }
  if (z < detail::upper_boundary) return detail::lower_state(z, h, temperature_offset);
  if (temperature_offset != 0.0) return detail::unavailable(Status::invalid_offset);
  State s = detail::upper::upper_state(z, h);
  if (z == detail::upper_boundary) {
    // The printed tables end speed of sound, viscosity and conductivity with
    // the lower atmosphere's value at 86 km.
    const State below = detail::lower_state(z, h, 0.0);
    s.speed_of_sound = below.speed_of_sound;
    s.dynamic_viscosity = below.dynamic_viscosity;
    s.kinematic_viscosity = below.kinematic_viscosity;
    s.thermal_conductivity = below.thermal_conductivity;
  }
  return s;
}

}  // namespace

State at_geometric(double metres, double temperature_offset) noexcept {
  if (std::isnan(metres)) return detail::unavailable(Status::not_a_number);
  if (!in_range(metres)) return detail::unavailable(Status::out_of_range);
  return evaluate(metres, detail::geopotential_from_geometric(metres), temperature_offset);
}

State at_geopotential(double metres, double temperature_offset) noexcept {
  if (std::isnan(metres)) return detail::unavailable(Status::not_a_number);
  if (!(metres >= min_geopotential && metres <= max_geopotential)) {
    return detail::unavailable(Status::out_of_range);
  }
  const double z = std::fmin(std::fmax(detail::geometric_from_geopotential(metres), min_altitude),
                             max_altitude);
  return evaluate(z, metres, temperature_offset);
}

State at_geometric(double metres) noexcept { return at_geometric(metres, 0.0); }
State at_geopotential(double metres) noexcept { return at_geopotential(metres, 0.0); }

State at_geometric_feet(double feet, double temperature_offset) noexcept {
  return at_geometric(feet * detail::metres_per_foot, temperature_offset);
}

State at_geopotential_feet(double feet, double temperature_offset) noexcept {
  return at_geopotential(feet * detail::metres_per_foot, temperature_offset);
}

}  // namespace ussa76
