// The hydrostatics within one segment of a day.
#include "ussa76/day_segments.h"

#include <cmath>

#include "ussa76/altitude.h"
#include "ussa76/constants.h"
#include "ussa76/elementary.h"
#include "ussa76/humid_air.h"

namespace ussa76::detail {
namespace {

constexpr double k = hydrostatic_constant;

// Ten-point Gauss-Legendre on [-1, 1]: the positive nodes and their
// weights (the negative ones mirror them).
constexpr int gauss_half = 5;
constexpr double gauss_nodes[gauss_half] = {0.97390652851717172008, 0.86506336668898451073,
                                            0.67940956829902440623, 0.43339539412924719080,
                                            0.14887433898163121088};
constexpr double gauss_weights[gauss_half] = {0.066671344308688137594, 0.14945134915058059315,
                                              0.21908636251598204400, 0.26926671930999635509,
                                              0.29552422471475287017};

template <class F>
double integrate(F f, double a, double b) noexcept {
  const double middle = 0.5 * (a + b);
  const double half = 0.5 * (b - a);
  double sum = 0.0;
  for (int i = 0; i < gauss_half; ++i) {
    const double d = half * gauss_nodes[i];
    sum += gauss_weights[i] * (f(middle - d) + f(middle + d));
  }
  return sum * half;
}

// ln Phi from the base to h for the temperature line.
double log_line_factor(const DaySegment& s, double h) noexcept {
  if (s.lapse == 0.0) return -k * (h - s.base) / s.temperature;
  return s.exponent * elementary::log(s.temperature / line_temperature(s, h));
}

// The dry factor Phi itself, in the standard's own form.
double line_factor(const DaySegment& s, double h) noexcept { return dry_pressure(s, h, 1.0); }

double molecular_temperature(const DaySegment& s, double h) noexcept {
  const double r = segment_ratio(s, geometric_from_geopotential(h));
  return line_temperature(s, h) + s.offset / r;
}

// ∫_b^h k/TM ds of a molar segment.
double molar_integral(const DaySegment& s, double h) noexcept {
  return integrate([&s](double x) noexcept { return k / molecular_temperature(s, x); }, s.base, h);
}

// ∫_b^h k·e/(T·Phi) ds of a humid segment.
double vapour_integral(const DaySegment& s, double h) noexcept {
  return integrate(
      [&s](double x) noexcept {
        return k * vapour_pressure(segment_dewpoint(s, x)) /
               (line_temperature(s, x) * line_factor(s, x));
      },
      s.base, h);
}

}  // namespace

double segment_temperature(const DaySegment& s, double h) noexcept {
  if (s.kind != SegmentKind::molar) return line_temperature(s, h);
  return line_temperature(s, h) * segment_ratio(s, geometric_from_geopotential(h)) + s.offset;
}

double segment_dewpoint(const DaySegment& s, double h) noexcept {
  return s.dewpoint + s.dew_lapse * (h - s.base);
}

double log_dry_in(const DaySegment& s, double h) noexcept {
  if (s.kind == SegmentKind::molar) return -molar_integral(s, h);
  return log_line_factor(s, h);
}

double pressure_in(const DaySegment& s, double h, double p_base) noexcept {
  switch (s.kind) {
    case SegmentKind::dry: return dry_pressure(s, h, p_base);
    case SegmentKind::humid:
      return line_factor(s, h) * (p_base + vapour_deficit * vapour_integral(s, h));
    case SegmentKind::molar: return p_base * elementary::exp(-molar_integral(s, h));
  }
  return State::nan;
}

double base_pressure_for(const DaySegment& s, double h, double p_h) noexcept {
  switch (s.kind) {
    case SegmentKind::dry: return p_h / line_factor(s, h);
    case SegmentKind::humid: return p_h / line_factor(s, h) - vapour_deficit * vapour_integral(s, h);
    case SegmentKind::molar: return p_h * elementary::exp(molar_integral(s, h));
  }
  return State::nan;
}

double pressure_slope(const DaySegment& s, double h, double p) noexcept {
  switch (s.kind) {
    case SegmentKind::dry: return -k * p / line_temperature(s, h);
    case SegmentKind::humid:
      return -k * (p - vapour_deficit * vapour_pressure(segment_dewpoint(s, h))) /
             line_temperature(s, h);
    case SegmentKind::molar: return -k * p / molecular_temperature(s, h);
  }
  return State::nan;
}

double altitude_in(const DaySegment& s, double pascals, double p_base) noexcept {
  // The dry line's inverse in closed form: exact for a dry segment, and the
  // start of Newton's iteration for the others.
  double h = dry_altitude(s, pascals, p_base);
  if (s.kind == SegmentKind::dry) return std::fmin(std::fmax(h, s.base), s.top);
  // Pressure falls through the segment, so Newton's steps are kept inside
  // the bracket [lo, hi] that holds the answer, halving it when a step
  // would leave it.
  double lo = s.base, hi = s.top;
  h = std::fmin(std::fmax(h, lo), hi);
  for (int i = 0; i < newton_steps; ++i) {
    const double p = pressure_in(s, h, p_base);
    if (p == pascals) break;
    if (p > pascals) lo = h; else hi = h;
    const double next = h - (p - pascals) / pressure_slope(s, h, p);
    if (!(next >= lo && next <= hi)) {
      h = 0.5 * (lo + hi);
      continue;
    }
    // Newton's error squares with each step: after one of under 1e-8 m'
    // what is left is far below the last bit.
    const bool settled = std::fabs(next - h) < newton_settled;
    h = next;
    if (settled) break;
  }
  return h;
}

}  // namespace ussa76::detail
