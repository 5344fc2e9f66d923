// The segments a Day is made of, and the hydrostatics within one. Internal
// to the library.
//
// Within a segment the hydrostatic temperature is linear in geopotential
// altitude H. Dry, the pressure then follows in closed form:
//   p = p_b·(T/T_b)^(-k/L), or p_b·exp(-k·(H - H_b)/T_b) where L = 0,
// with k = g0·M0/R*. Call that dry factor Phi(H) = p/p_b.
// Humid, dp/dH = -(k/T)·(p - (1 - eps)·e(T_d)): linear in p, so
//   p(H) = Phi(H)·[p_b + (1 - eps)·∫_b^H k·e/(T·Phi) ds],
// the integral by ten-point Gauss-Legendre (the segment is at most
// humid_piece long, so that is exact to rounding).
// In 80-86 km geometric on an offset day the standard's molecular weight
// falls (M/M0 = r linear in Z); the day's kinetic temperature is the
// standard's plus dT, so its molecular-scale temperature TM_std + dT/r is
// no longer linear, and ln p = ln p_b - k·∫ 1/TM by the same quadrature,
// one segment per step of the standard's M/M0 table.
#ifndef USSA76_DAY_SEGMENTS_H
#define USSA76_DAY_SEGMENTS_H

#include <cmath>

#include "ussa76/constants.h"
#include "ussa76/elementary.h"
#include "ussa76/day.h"

namespace ussa76::detail {

enum class SegmentKind : unsigned char { dry, humid, molar };

struct DaySegment {
  SegmentKind kind;
  double base;         // H_b, m'
  double top;          // the next segment's base, or the day's top, m'
  double temperature;  // the line's T at H_b, K (molar: the standard's TM)
  double lapse;        // its slope, K/m'
  double exponent;     // k/L, 0 where L = 0
  double root;         // -1/exponent (-L/k), for the inverse; 0 where L = 0
  double pressure;     // the day's pressure at H_b, Pa
  double log_dry;      // ln of the dry factor from the day's bottom to H_b
  double dewpoint;     // humid: T_d at H_b, K
  double dew_lapse;    // humid: its slope, K/m'
  double offset;       // molar: dT, K
  double z_base;       // molar: Z at the step's start, m
  double ratio;        // molar: M/M0 there
  double ratio_slope;  // molar: its slope in Z, 1/m
};

// Humid segments are split to at most this length, m'.
constexpr double humid_piece = 1000.0;

// Newton's iterations within a segment: at most this many, and done
// after a step shorter than this (m').
constexpr int newton_steps = 60;
constexpr double newton_settled = 1e-8;

// The line's temperature at h.
inline double line_temperature(const DaySegment& s, double h) noexcept {
  return s.temperature + s.lapse * (h - s.base);
}

// The dry closed forms, inline for the queries' common case: the pressure
// at h from p_base at the base, and the altitude of a pressure.
inline double dry_pressure(const DaySegment& s, double h, double p_base) noexcept {
  if (s.lapse == 0.0) return p_base * elementary::exp(-hydrostatic_constant * (h - s.base) / s.temperature);
  return p_base * elementary::pow(s.temperature / line_temperature(s, h), s.exponent);
}
inline double dry_altitude(const DaySegment& s, double pascals, double p_base) noexcept {
  if (s.lapse == 0.0) {
    return s.base - s.temperature / hydrostatic_constant * elementary::log(pascals / p_base);
  }
  // T_b·((p/p_b)^root - 1)/L: T_b/L is worked out beside the power rather
  // than after it, off the chain of operations a query waits on.
  const double span = s.temperature / s.lapse;
  return s.base + span * (elementary::pow(pascals / p_base, s.root) - 1.0);
}

// M/M0 of a molar segment at geometric z.
inline double segment_ratio(const DaySegment& s, double z) noexcept {
  return s.ratio + s.ratio_slope * (z - s.z_base);
}

// The kinetic temperature (K) at h, and the dew point (humid).
double segment_temperature(const DaySegment& s, double h) noexcept;
double segment_dewpoint(const DaySegment& s, double h) noexcept;

// The pressure at h within the segment when the pressure at its base is
// p_base, and the base pressure that gives p_h at h.
double pressure_in(const DaySegment& s, double h, double p_base) noexcept;
double base_pressure_for(const DaySegment& s, double h, double p_h) noexcept;

// ln of the dry factor from the base to h (the same closed form for every
// kind; a molar segment's own, its whole hydrostatics).
double log_dry_in(const DaySegment& s, double h) noexcept;

// The altitude within the segment where the pressure, p_base at the base,
// is `pascals`, which lies between the pressures at its ends.
double altitude_in(const DaySegment& s, double pascals, double p_base) noexcept;

// dp/dH at h where the pressure is p: -(k/T_v)·p.
double pressure_slope(const DaySegment& s, double h, double p) noexcept;

}  // namespace ussa76::detail

#endif  // USSA76_DAY_SEGMENTS_H
