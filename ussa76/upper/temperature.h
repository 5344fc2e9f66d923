// Kinetic temperature of the upper atmosphere and its altitude gradient:
// the standard's four segments between 86 km and 1000 km geometric altitude
// (isothermal, elliptical, linear, exponential), continuous with their
// gradients at 91, 110 and 120 km. Internal to the library.
#ifndef USSA76_UPPER_TEMPERATURE_H
#define USSA76_UPPER_TEMPERATURE_H

namespace ussa76::detail::upper {

struct UpperTemperature {
  double t;      // K
  double dt_dz;  // K/m
};

// The four segments: 86..91, 91..110, 110..120 and 120..1000 km.
enum class TemperatureSegment : unsigned char {
  isothermal,
  elliptical,
  linear,
  exponential,
};

// The segment holding geometric altitude z (m); each includes its lower
// boundary.
TemperatureSegment temperature_segment(double z) noexcept;

// The formula of `segment` at z (m). The standard's rounded constants leave
// T 2.7e-4 K apart at 110 km between the elliptical and the linear formula,
// so an integration step takes one formula throughout: its midpoint's.
UpperTemperature upper_temperature(double z, TemperatureSegment segment) noexcept;

// The temperature at a geometric altitude z in metres, 86 km <= z <= 1000 km.
UpperTemperature upper_temperature(double z) noexcept;

}  // namespace ussa76::detail::upper

#endif  // USSA76_UPPER_TEMPERATURE_H
