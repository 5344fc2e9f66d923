// Building a Day: checking what it is built from, laying out its segments
// and carrying the pressure through them from its anchor, once.
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <algorithm>
#include <utility>
#include <vector>

#include "ussa76/altitude.h"
#include "ussa76/constants.h"
#include "ussa76/day.h"
#include "ussa76/day_segments.h"
#include "ussa76/humid_air.h"
#include "ussa76/lower_layers.h"

namespace ussa76 {

using detail::DaySegment;
using detail::SegmentKind;

namespace {

// The lower atmosphere's extent in geopotential altitude: -5 km and 86 km
// geometric.
constexpr double lowest = detail::geopotential_from_geometric(min_altitude);
// Geopotential altitude runs short of geometric altitude because gravity weakens with height:
// 86000 m becomes about 84852 m'.
constexpr double highest = detail::geopotential_from_geometric(detail::upper_boundary);

// Written as comparisons so that NaN fails the first test and infinity the second, whose bound is
// the largest finite double.
bool finite_positive(double x) noexcept { return x > 0.0 && x <= 1.7976931348623157e308; }

// Fills the linear temperature part of a segment; the pressure and the running dry factor are set
// later by carry_pressure. A lapse of -0.0065 K/m' gives an exponent of about -5.256 and a root of
// about 0.190, the powers that lead from temperature to pressure and back.
DaySegment line_segment(SegmentKind kind, double base, double top, double temperature,
                        double lapse) noexcept {
  DaySegment s{};
  s.kind = kind;
  s.base = base;
  s.top = top;
  s.temperature = temperature;
  s.lapse = lapse;
  // A constant temperature would divide by zero here, so both powers are stored as 0; its pressure
  // is an exponential, not a power.
  s.exponent = lapse == 0.0 ? 0.0 : detail::hydrostatic_constant / lapse;
  s.root = lapse == 0.0 ? 0.0 : -1.0 / s.exponent;
  return s;
}

// The segment holding h (the last whose base is at or below it).
std::size_t segment_of(const DaySegment* segments, std::size_t n, double h) noexcept {
  // An altitude on a joint belongs to the segment above it, one below the first base still gives
  // segment 0, and the day's top gives the last segment. Needs n of at least 1.
  std::size_t i = 0;
  while (i + 1 < n && segments[i + 1].base <= h) ++i;
  return i;
}

// Each segment's base pressure from p at h, up and down from the segment
// holding h, and the running dry factors.
void carry_pressure(DaySegment* segments, std::size_t n, double h, double p) noexcept {
  const std::size_t a = segment_of(segments, n, h);
  // The segment holding the anchor comes first: its base pressure is chosen so that the pressure
  // at h comes out as p. Both loops below start from this value.
  segments[a].pressure = detail::base_pressure_for(segments[a], h, p);
  // Upwards, each base takes the pressure at the top of the segment below, which keeps the
  // pressure continuous across joints.
  for (std::size_t i = a + 1; i < n; ++i) {
    const DaySegment& below = segments[i - 1];
    segments[i].pressure = detail::pressure_in(below, below.top, below.pressure);
  }
  // Downwards, each base is solved from the pressure already known at its top. The test runs
  // before the decrement, so the body sees a-1 down to 0 and is skipped when a is 0, without the
  // unsigned index wrapping there.
  for (std::size_t i = a; i-- > 0;) {
    segments[i].pressure =
        detail::base_pressure_for(segments[i], segments[i].top, segments[i + 1].pressure);
  }
  // The zero point is arbitrary: pressure_through and altitude_through use only differences of
  // this sum between two altitudes.
  segments[0].log_dry = 0.0;
  for (std::size_t i = 1; i < n; ++i) {
    const DaySegment& below = segments[i - 1];
    segments[i].log_dry = below.log_dry + detail::log_dry_in(below, below.top);
  }
}

// The day's lowest pressure, which the queries use as the lower limit of what they can find. Needs
// the base pressures already carried.
double top_pressure(const DaySegment* segments, std::size_t n) noexcept {
  const DaySegment& last = segments[n - 1];
  return detail::pressure_in(last, last.top, last.pressure);
}

}  // namespace

// Builds Days; a friend of Day.
struct DayBuilder {
  // The day's segments, allocated once.
  static DaySegment* allocate(Day& d, std::size_t n) {
    // The Day owns both arrays and the returned pointer only borrows them. The count set here is
    // what the queries search over, so the caller must fill exactly n segments.
    d.segments_.reset(new DaySegment[n]());
    d.keys_.reset(new double[2 * n]());
    d.count_ = n;
    return d.segments_.get();
  }

  // The searches' keys, once the segments are complete.
  static void set_keys(Day& d) noexcept {
    // Run after carry_pressure, since the keys are copies and do not follow later changes to the
    // segments. With 3 segments, keys 0 to 2 are bases and keys 3 to 5 are their pressures.
    for (std::size_t i = 0; i < d.count_; ++i) {
      d.keys_[i] = d.segments_[i].base;
      d.keys_[d.count_ + i] = d.segments_[i].pressure;
    }
  }

  // Returns a fresh Day with NaN extents and no segments, so nothing of a half-built one reaches
  // the caller.
  static Day failed(DayStatus status) {
    Day d;
    d.status_ = status;
    return d;
  }

  // ISA ± dT: the standard's layers (the first reaching down to -5 km), the
  // last split where its molecular weight starts to fall at 80 km, and from
  // there one segment per step of the M/M0 table.
  static Day offset(double dt, DayPressure pressure, double sea_level_pressure) {
    if (pressure != DayPressure::held && pressure != DayPressure::hydrostatic) {
      return failed(DayStatus::invalid_kind);
    }
    // The negated comparison also turns away NaN, which would pass a plain "greater than" test.
    if (!(std::fabs(dt) <= max_temperature_offset)) return failed(DayStatus::invalid_offset);
    // Checked on a held day too, although its column is then carried from P0 instead.
    if (!finite_positive(sea_level_pressure)) return failed(DayStatus::invalid_pressure);
    using detail::layers;
    constexpr double h80 = detail::geopotential_from_geometric(detail::molar_ratio_start);
    Day d;
    // A table of m ratios has m - 1 steps, hence the minus one. The two loops below write exactly
    // this many segments.
    DaySegment* seg = allocate(d, detail::layer_count + detail::molar_ratio_count - 1);
    std::size_t n = 0;
    for (std::size_t b = 0; b < detail::layer_count; ++b) {
      const detail::Layer& l = layers[b];
      const double base = b == 0 ? lowest : l.base;
      const double top = b + 1 < detail::layer_count ? layers[b + 1].base : h80;
      // The first layer's line is extended down to the new base: 288.15 K at 0 m' with -0.0065
      // K/m' gives about 320.68 K at -5003.9 m'.
      const double t = b == 0 ? l.temperature + l.lapse_rate * (base - l.base) : l.temperature;
      // Testing the bases is enough for these layers: temperature is linear between them, and each
      // top is the base of the next segment.
      if (!(t + dt > 0.0)) return failed(DayStatus::invalid_offset);
      seg[n++] = line_segment(SegmentKind::dry, base, top, t + dt, l.lapse_rate);
    }
    const detail::Layer& last = layers[detail::layer_count - 1];
    for (std::size_t i = 0; i + 1 < detail::molar_ratio_count; ++i) {
      // The ratio table steps evenly in geometric altitude while segments are bounded in
      // geopotential, so both ends of each step are converted.
      const double z = detail::molar_ratio_start + detail::molar_ratio_step * static_cast<double>(i);
      const double base = detail::geopotential_from_geometric(z);
      const double top =
          detail::geopotential_from_geometric(z + detail::molar_ratio_step);
      const double tm = last.temperature + last.lapse_rate * (base - last.base);
      // Unlike the dry segments, this one keeps the standard's TM without dt. The offset applies
      // to the kinetic temperature, after TM is multiplied by the ratio, so it is stored
      // separately.
      DaySegment s = line_segment(SegmentKind::molar, base, top, tm, last.lapse_rate);
      s.offset = dt;
      s.z_base = z;
      s.ratio = detail::molar_ratios[i];
      // Slope per geometric metre, because the ratio is looked up by z and not by h.
      s.ratio_slope = (detail::molar_ratios[i + 1] - detail::molar_ratios[i]) /
                      detail::molar_ratio_step;
      // The kinetic temperature's ends: TM·r + dT.
      const double top_tm = last.temperature + last.lapse_rate * (top - last.base);
      // TM and the ratio both fall with altitude here, so their product lies between its two end
      // values and checking the ends covers the whole step.
      if (!(tm * s.ratio + dt > 0.0 && top_tm * detail::molar_ratios[i + 1] + dt > 0.0)) {
        return failed(DayStatus::invalid_offset);
      }
      seg[n++] = s;
    }
    // The converted end of the last step could differ from the constant by rounding; this makes
    // the last segment end exactly at the day's top.
    seg[n - 1].top = highest;
    // A held day's own pressure is the standard's; its segments still carry
    // a pressure through its temperatures, for the altimeter's column.
    carry_pressure(seg, n, 0.0,
                   pressure == DayPressure::held ? detail::P0 : sea_level_pressure);
    d.status_ = DayStatus::ok;
    // This flag sends the State queries to the standard's formulas with offset_, past the
    // segments; pressure_through and altitude_through use the segments either way.
    d.held_ = pressure == DayPressure::held;
    d.offset_ = dt;
    d.bottom_ = lowest;
    d.top_ = highest;
    d.top_pressure_ = top_pressure(seg, n);
    set_keys(d);
    return d;
  }

  static Day profile(const double* altitude, const double* temperature, const double* dewpoint,
                     std::size_t count, AltitudeKind kind, double pressure, double at) {
    // Missing altitude or temperature arrays are reported as too few points; a null dewpoint is
    // allowed and means dry air.
    if (count < 2 || altitude == nullptr || temperature == nullptr) {
      return failed(DayStatus::too_few_points);
    }
    if (kind != AltitudeKind::geopotential && kind != AltitudeKind::geometric) {
      return failed(DayStatus::invalid_kind);
    }
    const bool geometric = kind == AltitudeKind::geometric;
    // An altitude of either kind as geopotential, checked against the
    // lower atmosphere's extent (NaN is out of it).
    auto to_h = [geometric](double x, double* h) noexcept {
      if (geometric) {
        if (!(x >= min_altitude && x <= detail::upper_boundary)) return false;
        *h = detail::geopotential_from_geometric(x);
        return true;
      }
      *h = x;
      return x >= lowest && x <= highest;
    };
    std::vector<double> h(count);
    for (std::size_t i = 0; i < count; ++i) {
      // NaN is tested before the range, which it would also fail, so that it gets the status the
      // header promises for it.
      if (std::isnan(altitude[i])) return failed(DayStatus::altitudes_not_increasing);
      if (!to_h(altitude[i], &h[i])) return failed(DayStatus::out_of_range);
      // Compared after conversion to geopotential, so every layer has a length above zero and the
      // divisions by length below are sound.
      if (i > 0 && !(h[i] > h[i - 1])) return failed(DayStatus::altitudes_not_increasing);
      if (!finite_positive(temperature[i])) return failed(DayStatus::invalid_temperature);
      // A dew point equal to the temperature is accepted: that is saturated air.
      if (dewpoint != nullptr &&
          !(finite_positive(dewpoint[i]) && dewpoint[i] <= temperature[i])) {
        return failed(DayStatus::invalid_dewpoint);
      }
    }
    if (!finite_positive(pressure)) return failed(DayStatus::invalid_pressure);
    double h_at = 0.0;
    // Both ends of the profile are allowed as the anchor. When to_h fails, the short circuit keeps
    // h_at from being compared.
    if (!(to_h(at, &h_at) && h_at >= h[0] && h_at <= h[count - 1])) {
      return failed(DayStatus::anchor_outside);
    }

    // Humid segments in pieces short enough for the quadrature to be exact.
    auto pieces_of = [&](std::size_t i) {
      if (dewpoint == nullptr) return std::size_t{1};
      // A layer 2.5 times humid_piece long gets 3 equal pieces. The same function sizes the
      // allocation and drives the filling loop, so the two counts agree.
      return static_cast<std::size_t>(std::ceil((h[i + 1] - h[i]) / detail::humid_piece));
    };
    std::size_t total = 0;
    for (std::size_t i = 0; i + 1 < count; ++i) total += pieces_of(i);
    Day d;
    DaySegment* seg = allocate(d, total);
    std::size_t n = 0;
    for (std::size_t i = 0; i + 1 < count; ++i) {
      const double length = h[i + 1] - h[i];
      // Kelvin per geopotential metre, negative when it cools upwards: 288.15 K at 0 m' and 275.15
      // K at 2000 m' give -0.0065.
      const double lapse = (temperature[i + 1] - temperature[i]) / length;
      if (dewpoint == nullptr) {
        seg[n++] = line_segment(SegmentKind::dry, h[i], h[i + 1], temperature[i], lapse);
        continue;
      }
      const double dew_lapse = (dewpoint[i + 1] - dewpoint[i]) / length;
      const std::size_t pieces = pieces_of(i);
      for (std::size_t j = 0; j < pieces; ++j) {
        // A layer from 100 to 400 m' in 3 pieces has bases 100, 200 and 300. The outer ends are
        // taken from h itself and inner joints use one expression for top and next base, so
        // rounding opens no gaps.
        const double base = j == 0 ? h[i] : h[i] + length * static_cast<double>(j) /
                                                        static_cast<double>(pieces);
        const double top = j + 1 == pieces ? h[i + 1]
                                           : h[i] + length * static_cast<double>(j + 1) /
                                                        static_cast<double>(pieces);
        DaySegment s = line_segment(SegmentKind::humid, base, top,
                                    temperature[i] + lapse * (base - h[i]), lapse);
        // Taken from the start of the layer, not from the piece before, so rounding errors do not
        // add up from piece to piece.
        s.dewpoint = dewpoint[i] + dew_lapse * (base - h[i]);
        s.dew_lapse = dew_lapse;
        seg[n++] = s;
      }
    }
    carry_pressure(seg, n, h_at, pressure);
    // Every base and the top keep a finite positive pressure, and humid
    // air less vapour than its own pressure.
    for (std::size_t i = 0; i <= n; ++i) {
      // The loop runs n + 1 times: once for each base, then once more for the top of the last
      // segment.
      const bool end = i == n;
      const DaySegment& s = seg[end ? i - 1 : i];
      const double at_h = end ? s.top : s.base;
      const double p = end ? detail::pressure_in(s, s.top, s.pressure) : s.pressure;
      // A valid anchor pressure can still overflow when carried down or shrink to zero when
      // carried up through extreme temperatures.
      if (!finite_positive(p)) return failed(DayStatus::invalid_pressure);
      if (s.kind == SegmentKind::humid &&
          !(detail::vapour_pressure(detail::segment_dewpoint(s, at_h)) < p)) {
        return failed(DayStatus::invalid_dewpoint);
      }
    }
    d.status_ = DayStatus::ok;
    d.humid_ = dewpoint != nullptr;
    d.bottom_ = h[0];
    d.top_ = h[count - 1];
    d.top_pressure_ = top_pressure(seg, n);
    set_keys(d);
    return d;
  }
};

// A held day with zero offset, so its State queries go straight to the standard's formulas.
Day Day::standard() { return offset(0.0); }

Day Day::offset(double temperature_offset, DayPressure pressure, double sea_level_pressure) {
  return DayBuilder::offset(temperature_offset, pressure, sea_level_pressure);
}

Day Day::profile(const double* altitude, const double* temperature, const double* dewpoint,
                 std::size_t count, AltitudeKind kind, double pressure, double at) {
  return DayBuilder::profile(altitude, temperature, dewpoint, count, kind, pressure, at);
}

// The special members are defined here because the header only declares DaySegment, and destroying
// the array needs the complete type.
Day::Day() noexcept = default;
Day::Day(const Day& other)
    : status_(other.status_),
      held_(other.held_),
      humid_(other.humid_),
      offset_(other.offset_),
      bottom_(other.bottom_),
      top_(other.top_),
      top_pressure_(other.top_pressure_),
      segments_(other.count_ == 0 ? nullptr : new DaySegment[other.count_]),
      keys_(other.count_ == 0 ? nullptr : new double[2 * other.count_]),
      count_(other.count_) {
  // For a Day that was not built, the count is 0 and both ranges are empty, so the null pointers
  // are never read.
  std::copy(other.segments_.get(), other.segments_.get() + count_, segments_.get());
  std::copy(other.keys_.get(), other.keys_.get() + 2 * count_, keys_.get());
}
Day::Day(Day&&) noexcept = default;
Day& Day::operator=(const Day& other) {
  if (this != &other) {
    // Allocation happens in the copy, before this Day is touched: if it throws, the old value is
    // intact.
    Day copy(other);
    *this = std::move(copy);
  }
  return *this;
}
Day& Day::operator=(Day&&) noexcept = default;
Day::~Day() = default;

const char* to_string(DayStatus status) noexcept {
  // No default case, so compilers can warn about an enumerator left out; a value cast from outside
  // falls through to the last return.
  switch (status) {
    case DayStatus::ok: return "ok";
    case DayStatus::too_few_points: return "too_few_points";
    case DayStatus::altitudes_not_increasing: return "altitudes_not_increasing";
    case DayStatus::invalid_temperature: return "invalid_temperature";
    case DayStatus::invalid_dewpoint: return "invalid_dewpoint";
    case DayStatus::invalid_pressure: return "invalid_pressure";
    case DayStatus::anchor_outside: return "anchor_outside";
    case DayStatus::out_of_range: return "out_of_range";
    case DayStatus::invalid_offset: return "invalid_offset";
    case DayStatus::invalid_kind: return "invalid_kind";
  }
  return "unknown_status";
}

std::size_t message(DayStatus status, char* buffer, std::size_t size) noexcept {
  const double top_km = detail::upper_boundary / 1000.0;
  const double bottom_km = min_altitude / 1000.0;
  // Stays negative when no case matches, which selects the fallback sentence below; an snprintf
  // error ends there too.
  int n = -1;
  switch (status) {
    case DayStatus::ok: n = std::snprintf(buffer, size, "a day built"); break;
    case DayStatus::too_few_points:
      n = std::snprintf(buffer, size, "a profile of at least two points");
      break;
    case DayStatus::altitudes_not_increasing:
      n = std::snprintf(buffer, size, "altitudes that increase from each point to the next");
      break;
    case DayStatus::invalid_temperature:
      n = std::snprintf(buffer, size, "temperatures that are finite numbers above 0 K");
      break;
    case DayStatus::invalid_dewpoint:
      n = std::snprintf(buffer, size,
                        "dew points above 0 K, at or below their temperatures, with less vapour "
                        "than the air's pressure");
      break;
    case DayStatus::invalid_pressure:
      n = std::snprintf(buffer, size, "a pressure that stays a finite number above 0 Pa");
      break;
    case DayStatus::anchor_outside:
      n = std::snprintf(buffer, size, "the pressure's altitude within the profile");
      break;
    case DayStatus::out_of_range:
      n = std::snprintf(buffer, size, "points from %g to %g km geometric altitude", bottom_km,
                        top_km);
      break;
    case DayStatus::invalid_offset:
      n = std::snprintf(buffer, size,
                        "an offset from -%g to %g K keeping the temperature above 0 K below %g km",
                        max_temperature_offset, max_temperature_offset, top_km);
      break;
    case DayStatus::invalid_kind:
      n = std::snprintf(buffer, size, "a kind of altitude and of pressure the library knows");
      break;
  }
  if (n < 0) n = std::snprintf(buffer, size, "a status of the library");
  // snprintf returns the full length even when the text was cut to fit, so a result of size or
  // more tells the caller that the buffer was too short.
  return n < 0 ? 0 : static_cast<std::size_t>(n);
}

}  // namespace ussa76
