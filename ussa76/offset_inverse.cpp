// Pressure altitude and density altitude on a day with a temperature
// offset: the standard's pressure held at each altitude, its temperature
// shifted, as at_geometric(Z, dT) gives it.
#include <cmath>
#include <limits>

#include "ussa76/constants.h"
#include "ussa76/ussa76.h"

namespace ussa76 {
namespace {

State nan_state(Status status) noexcept {
  State s;  // every quantity starts NaN
  s.status = status;
  return s;
}

}  // namespace

State from_pressure(double pascals, double temperature_offset) noexcept {
  const State standard = from_pressure(pascals);
  if (standard.status != Status::ok || temperature_offset == 0.0) return standard;
  return at_geometric(standard.geometric_altitude, temperature_offset);
}

State from_density(double kg_per_m3, double temperature_offset) noexcept {
  if (std::isnan(kg_per_m3)) return nan_state(Status::not_a_number);
  if (temperature_offset == 0.0) return from_density(kg_per_m3);
  double low = min_altitude;
  const State bottom = at_geometric(low, temperature_offset);
  if (bottom.status != Status::ok) return nan_state(bottom.status);  // the offset is invalid
  if (!(kg_per_m3 > 0.0) || std::isinf(kg_per_m3) || kg_per_m3 > bottom.density)
    return nan_state(Status::out_of_range);
  // The highest altitude an offset day has: just below 86 km.
  double high = std::nextafter(detail::upper_boundary, 0.0);
  const State top = at_geometric(high, temperature_offset);
  if (top.status == Status::ok && kg_per_m3 < top.density) {
    // Thinner than that day anywhere below 86 km: the standard may reach it
    // higher up, where no offset day is defined; else it reaches it nowhere.
    return nan_state(from_density(kg_per_m3).status == Status::ok ? Status::invalid_offset
                                                                  : Status::out_of_range);
  }
  // Density falls with altitude: bisect until the bounds are adjacent
  // doubles (about 57 halvings of 91 km). An altitude where the offset
  // fails (a cold day's temperature at or below 0 K) counts as too high.
  for (;;) {
    const double middle = low + (high - low) / 2;
    if (middle <= low || middle >= high) break;
    const State s = at_geometric(middle, temperature_offset);
    if (s.status == Status::ok && s.density >= kg_per_m3) {
      low = middle;
    } else {
      high = middle;
    }
  }
  return at_geometric(low, temperature_offset);
}

}  // namespace ussa76
