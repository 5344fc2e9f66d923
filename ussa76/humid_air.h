// Water vapour in the air of a day: its pressure at a dew point and the
// virtual temperature it gives. The same relations airdata's humid density
// uses. Internal to the library.
#ifndef USSA76_HUMID_AIR_H
#define USSA76_HUMID_AIR_H

#include <cmath>

#include "ussa76/constants.h"
#include "ussa76/elementary.h"

namespace ussa76::detail {

// Molar mass of water over that of dry air (the standard's M0).
constexpr double vapour_epsilon = 18.01528 / M0;
// What a part e/p of vapour takes from the air's mean molar mass: 1 - eps.
constexpr double vapour_deficit = 1.0 - vapour_epsilon;

// The Magnus form over water (Alduchov and Eskridge 1996): e in Pa at a dew
// point in K. Where its denominator reaches zero (-243.04 °C) the vapour
// pressure's limit is 0, and 0 it stays colder: such air holds no vapour.
inline double vapour_pressure(double dewpoint) noexcept {
  const double t = dewpoint - 273.15;
  const double denominator = t + 243.04;
  if (!(denominator > 0.0)) return 0.0;
  return 610.94 * elementary::exp(17.625 * t / denominator);
}

// T_v = T/(1 - (e/p)(1 - eps)): the temperature dry air of the standard's
// composition needs to have humid air's density at the same pressure.
inline double virtual_temperature(double t, double vapour, double pressure) noexcept {
  return t / (1.0 - (vapour / pressure) * vapour_deficit);
}

}  // namespace ussa76::detail

#endif  // USSA76_HUMID_AIR_H
