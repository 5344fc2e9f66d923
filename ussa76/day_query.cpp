// The queries of a built Day: a segment found by bisection, its closed form
// (or quadrature), and a State from the day's T and p. Nothing here
// allocates or writes outside its own frame.
#include <cmath>
#include <cstddef>

#include "ussa76/altitude.h"
#include "ussa76/constants.h"
#include "ussa76/elementary.h"
#include "ussa76/day.h"
#include "ussa76/day_segments.h"
#include "ussa76/derived.h"
#include "ussa76/humid_air.h"
#include "ussa76/lower_atmosphere.h"
#include "ussa76/lower_state.h"
#include "ussa76/state_builder.h"

namespace ussa76 {

using detail::DaySegment;
using detail::SegmentKind;

namespace {

// Searches over a day's keys (its segments' bases, or their base pressures,
// side by side): bisection down to a few tens of keys, then a count of the
// keys past the first that the value has reached, which has no chain of
// dependent loads and vectorises. Neither branches on the value (the
// altitudes of an array come in any order, and a mispredicted branch costs
// more than the closed form itself); a day has tens of segments, where the
// count alone decides.
constexpr std::size_t counted_keys = 64;

// The last index whose key v has reached (0 if none): at or below v in keys
// that rise, at or above it in keys that fall.
template <bool rising>
std::size_t last_reached(const double* keys, std::size_t n, double v) noexcept {
  const auto reached = [v](double key) { return rising ? key <= v : key >= v; };
  std::size_t first = 0;
  while (n > counted_keys) {
    const std::size_t half = n / 2;
    first = reached(keys[first + half]) ? first + half : first;
    n -= half;
  }
  std::size_t past = 0;
  for (std::size_t i = 1; i < n; ++i) past += static_cast<std::size_t>(reached(keys[first + i]));
  return first + past;
}

// The segment holding h (within the day), and the one holding pressure p.
const DaySegment& segment_of(const DaySegment* s, const double* keys, std::size_t n,
                             double h) noexcept {
  return s[last_reached<true>(keys, n, h)];
}
const DaySegment& segment_of_pressure(const DaySegment* s, const double* keys, std::size_t n,
                                      double p) noexcept {
  return s[last_reached<false>(keys + n, n, p)];
}

// The State at z and h in segment s, whose pressure there is p.
State state_in(const DaySegment& s, double z, double h, double p) noexcept {
  using detail::gas_constant;
  using detail::M0;
  // A dry or humid segment's temperature is its line's, inline.
  const double t = s.kind == SegmentKind::molar ? detail::segment_temperature(s, h)
                                                : detail::line_temperature(s, h);
  double tm = t, molar_mass = M0, density;
  if (s.kind == SegmentKind::molar) {
    const double r = detail::segment_ratio(s, z);
    tm = t / r;
    molar_mass = M0 * r;
    density = p * molar_mass / (gas_constant * t);
  } else if (s.kind == SegmentKind::humid) {
    const double e = detail::vapour_pressure(detail::segment_dewpoint(s, h));
    density = p * M0 / (gas_constant * detail::virtual_temperature(t, e, p));
  } else {
    density = p * M0 / (gas_constant * t);
  }
  const double number_density = detail::avogadro * p / (gas_constant * t);
  const detail::StateBasis basis{z, h, t, tm, p, density, detail::gravity_at(z), molar_mass,
                                 number_density};
  return detail::make_state(basis, detail::transport_quantities(t, molar_mass, density),
                            detail::no_species);
}

// The standard's pressures at -5 km and at 86 km (a held day's extent).
struct HeldEnds {
  double bottom, top;
};
const HeldEnds& held_ends() noexcept {
  static const HeldEnds ends = {
      detail::lower_air(min_altitude, detail::geopotential_from_geometric(min_altitude)).pressure,
      detail::lower_air(detail::upper_boundary,
                        detail::geopotential_from_geometric(detail::upper_boundary))
          .pressure};
  return ends;
}

// The day's own pressure at h in segment s; the dry closed form inline.
double own_pressure(const DaySegment& s, double h) noexcept {
  return s.kind == SegmentKind::dry ? detail::dry_pressure(s, h, s.pressure)
                                    : detail::pressure_in(s, h, s.pressure);
}

DayValue value_of(Status status) noexcept { return {status, State::nan}; }

// v within [lo, hi], NaN to lo, as std::fmin(std::fmax(v, lo), hi) gives
// it for these bounds, by comparisons (fmin and fmax are library calls).
inline double clamp(double v, double lo, double hi) noexcept {
  v = v >= lo ? v : lo;
  return v <= hi ? v : hi;
}

}  // namespace

State Day::at_geopotential(double metres) const noexcept {
  if (status_ != DayStatus::ok) return detail::unavailable(Status::invalid_offset);
  if (std::isnan(metres)) return detail::unavailable(Status::not_a_number);
  if (!(metres >= bottom_ && metres <= top_)) return detail::unavailable(Status::out_of_range);
  const double z = clamp(detail::geometric_from_geopotential(metres), min_altitude,
                         detail::upper_boundary);
  if (held_) return detail::lower_state(z, metres, offset_);
  const DaySegment& s = segment_of(segments_.get(), keys_.get(), count_, metres);
  return state_in(s, z, metres, own_pressure(s, metres));
}

State Day::at_geometric(double metres) const noexcept {
  if (status_ != DayStatus::ok) return detail::unavailable(Status::invalid_offset);
  if (std::isnan(metres)) return detail::unavailable(Status::not_a_number);
  if (!(metres >= min_altitude && metres <= detail::upper_boundary)) {
    return detail::unavailable(Status::out_of_range);
  }
  const double h = detail::geopotential_from_geometric(metres);
  if (!(h >= bottom_ && h <= top_)) return detail::unavailable(Status::out_of_range);
  if (held_) return detail::lower_state(metres, h, offset_);
  const DaySegment& s = segment_of(segments_.get(), keys_.get(), count_, h);
  return state_in(s, metres, h, own_pressure(s, h));
}

State Day::at_pressure(double pascals) const noexcept {
  if (status_ != DayStatus::ok) return detail::unavailable(Status::invalid_offset);
  if (std::isnan(pascals)) return detail::unavailable(Status::not_a_number);
  double h;
  if (held_) {
    const HeldEnds& ends = held_ends();
    if (!(pascals <= ends.bottom && pascals >= ends.top)) {
      return detail::unavailable(Status::out_of_range);
    }
    h = std::fmin(std::fmax(detail::geopotential_of_pressure(pascals), bottom_), top_);
    const double z =
        std::fmin(std::fmax(detail::geometric_from_geopotential(h), min_altitude),
                  detail::upper_boundary);
    return detail::lower_state(z, h, offset_);
  }
  if (!(pascals <= segments_[0].pressure && pascals >= top_pressure_)) {
    return detail::unavailable(Status::out_of_range);
  }
  const DaySegment& s = segment_of_pressure(segments_.get(), keys_.get(), count_, pascals);
  h = s.kind == SegmentKind::dry
          ? clamp(detail::dry_altitude(s, pascals, s.pressure), s.base, s.top)
          : detail::altitude_in(s, pascals, s.pressure);
  const double z = clamp(detail::geometric_from_geopotential(h), min_altitude,
                         detail::upper_boundary);
  return state_in(s, z, h, pascals);
}

DayAltitudes Day::altitudes_at_geopotential(double metres) const noexcept {
  const State s = at_geopotential(metres);
  DayAltitudes a;
  a.status = s.status;
  if (s.status != Status::ok) return a;
  // The standard's pressure and density at -5 km and 86 km bound what it
  // reaches.
  const HeldEnds& p_ends = held_ends();
  static const double rho_bottom = ussa76::at_geometric(min_altitude).density;
  static const double rho_top = detail::lower_state(detail::upper_boundary,
                                                    detail::geopotential_from_geometric(
                                                        detail::upper_boundary),
                                                    0.0)
                                    .density;
  if (s.pressure <= p_ends.bottom && s.pressure >= p_ends.top) {
    a.pressure_altitude = detail::geopotential_of_pressure(s.pressure);
  }
  if (s.density <= rho_bottom && s.density >= rho_top) {
    a.density_altitude = detail::geopotential_of_density(s.density);
  }
  if (std::isnan(a.pressure_altitude) || std::isnan(a.density_altitude)) {
    a.status = Status::out_of_range;
  }
  return a;
}

// The column through the day's temperatures pinned at (anchor, p_a). Dry,
// the hydrostatic equation is homogeneous in p, so the column is the day's
// own pressure scaled by p_a/p_day(anchor). Humid it is linear, and the
// difference from the day's own pressure falls with the dry factor:
//   p(h) = p_day(h) + Phi(anchor -> h)·(p_a - p_day(anchor)).
DayValue Day::pressure_through(double metres, double anchor, double anchor_pressure) const noexcept {
  if (status_ != DayStatus::ok) return value_of(Status::invalid_offset);
  if (std::isnan(metres) || std::isnan(anchor) || std::isnan(anchor_pressure)) {
    return value_of(Status::not_a_number);
  }
  if (!(metres >= bottom_ && metres <= top_ && anchor >= bottom_ && anchor <= top_ &&
        anchor_pressure > 0.0 && anchor_pressure <= 1.7976931348623157e308)) {
    return value_of(Status::out_of_range);
  }
  const DaySegment* s = segments_.get();
  const std::size_t n = count_;
  const DaySegment& sh = segment_of(s, keys_.get(), n, metres);
  const DaySegment& sa = segment_of(s, keys_.get(), n, anchor);
  const double p_h = detail::pressure_in(sh, metres, sh.pressure);
  const double p_anchor = detail::pressure_in(sa, anchor, sa.pressure);
  double p;
  if (!humid_) {
    p = anchor_pressure * (p_h / p_anchor);
  } else {
    const double log_phi = (sh.log_dry + detail::log_dry_in(sh, metres)) -
                           (sa.log_dry + detail::log_dry_in(sa, anchor));
    p = p_h + detail::elementary::exp(log_phi) * (anchor_pressure - p_anchor);
  }
  if (!(p > 0.0)) return value_of(Status::out_of_range);
  return {Status::ok, p};
}

DayValue Day::altitude_through(double pascals, double anchor, double anchor_pressure) const noexcept {
  const DayValue at_anchor = pressure_through(anchor, anchor, anchor_pressure);
  if (at_anchor.status != Status::ok) return at_anchor;
  if (std::isnan(pascals)) return value_of(Status::not_a_number);
  if (!(pascals > 0.0)) return value_of(Status::out_of_range);
  const DaySegment* s = segments_.get();
  const std::size_t n = count_;
  const DaySegment& sa = segment_of(s, keys_.get(), n, anchor);
  const double p_anchor = detail::pressure_in(sa, anchor, sa.pressure);
  if (!humid_) {
    // The day's own pressure that scales to `pascals`, and its altitude.
    const double own = pascals * (p_anchor / anchor_pressure);
    if (!(own <= s[0].pressure && own >= top_pressure_)) {
      return value_of(Status::out_of_range);
    }
    const DaySegment& sp = segment_of_pressure(s, keys_.get(), n, own);
    return {Status::ok, detail::altitude_in(sp, own, sp.pressure)};
  }
  // Humid: the column's pressure at each segment's base falls with
  // altitude; bisect for the segment, then Newton's steps within it on
  // p(h) = p_day(h) + Phi·delta, kept inside the bracket.
  const double delta = anchor_pressure - p_anchor;
  const double log_anchor = sa.log_dry + detail::log_dry_in(sa, anchor);
  auto column = [&](const DaySegment& seg, double h, double* slope) noexcept {
    const double own = detail::pressure_in(seg, h, seg.pressure);
    const double extra =
        detail::elementary::exp(seg.log_dry + detail::log_dry_in(seg, h) - log_anchor) * delta;
    if (slope != nullptr) {
      *slope = detail::pressure_slope(seg, h, own) -
               detail::hydrostatic_constant * extra / detail::line_temperature(seg, h);
    }
    return own + extra;
  };
  const DaySegment& last = segments_[count_ - 1];
  if (!(pascals <= column(s[0], s[0].base, nullptr) &&
        pascals >= column(last, last.top, nullptr))) {
    return value_of(Status::out_of_range);
  }
  std::size_t lo = 0, hi = n;
  while (hi - lo > 1) {
    const std::size_t mid = lo + (hi - lo) / 2;
    if (column(s[mid], s[mid].base, nullptr) >= pascals) lo = mid; else hi = mid;
  }
  const DaySegment& seg = s[lo];
  double a = seg.base, b = seg.top;
  double h = detail::altitude_in(seg, pascals * (p_anchor / anchor_pressure), seg.pressure);
  h = std::fmin(std::fmax(h, a), b);
  for (int i = 0; i < detail::newton_steps; ++i) {
    double slope;
    const double p = column(seg, h, &slope);
    if (p == pascals) break;
    if (p > pascals) a = h; else b = h;
    const double next = h - (p - pascals) / slope;
    if (!(next >= a && next <= b)) {
      h = 0.5 * (a + b);
      continue;
    }
    const bool settled = std::fabs(next - h) < detail::newton_settled;
    h = next;
    if (settled) break;
  }
  return {Status::ok, h};
}

}  // namespace ussa76
