// The defining constants of the 1976 standard atmosphere, exactly as the
// standard states them (SI units), and the few numbers derived from them.
#ifndef USSA76_CONSTANTS_H
#define USSA76_CONSTANTS_H

namespace ussa76::detail {

constexpr double g0 = 9.80665;          // m/s^2, sea-level gravity; also m^2/(s^2 m')
constexpr double r0 = 6356766.0;        // m, effective earth radius of the gravity law
constexpr double gas_constant = 8314.32;  // R*, J/(kmol K)
constexpr double M0 = 28.9644;          // kg/kmol, sea-level mean molecular weight
constexpr double avogadro = 6.022169e26;  // N_A, 1/kmol
constexpr double boltzmann = 1.380622e-23;  // k, J/K
constexpr double P0 = 101325.0;         // Pa, sea-level pressure
constexpr double T0 = 288.15;           // K, sea-level temperature
constexpr double sigma = 3.65e-10;      // m, mean effective collision diameter
constexpr double gamma = 1.40;          // ratio of specific heats (to 86 km)
constexpr double sutherland_beta = 1.458e-6;  // kg/(s m K^1/2)
constexpr double sutherland_S = 110.4;        // K
constexpr double conductivity_coefficient = 2.64638e-3;  // W/(m K^1.5)

// The international foot, exact by definition.
constexpr double metres_per_foot = 0.3048;

constexpr double pi = 3.141592653589793;
constexpr double sqrt2 = 1.4142135623730951;

// The hydrostatic constant g0·M0/R*, K/m'.
constexpr double hydrostatic_constant = g0 * M0 / gas_constant;

// The lower atmosphere's formulas hold below this geometric altitude; the
// upper atmosphere's from it on (Z7 of the standard), m. The upper
// atmosphere ends at the standard's top, max_altitude (Z12) in ussa76.h.
constexpr double upper_boundary = 86000.0;

static_assert(hydrostatic_constant > 0.0341631 && hydrostatic_constant < 0.0341633,
              "g0·M0/R* is the standard's 0.034163195 K/m'");
// k = R*/N_A to the standard's rounding of its constants (2.4e-6 relative).
static_assert(gas_constant / avogadro > 1.38061e-23 && gas_constant / avogadro < 1.38063e-23,
              "Boltzmann's constant agrees with R*/N_A");

}  // namespace ussa76::detail

#endif  // USSA76_CONSTANTS_H
