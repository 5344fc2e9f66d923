// The upper atmosphere's inverse by tables.
//
// Between two nodes of the fast path (50 m apart below 150 km, 250 m above)
// the logarithm of pressure and of density is smooth: each species' number
// density is exp of a cubic (the interpolated integral) over the
// temperature, so ln p and ln rho are cubics but for the mixing of the
// species and the temperature's own curve. A cubic through four samples of
// the forward path, at t = 0, 1/3, 2/3 and 1, follows them to far below the
// search tolerance the inverse had (1e-4 m): the interpolation error is of
// the order of h^4 times the fourth derivative, 1e-10 of a scale height at
// most. The samples are the forward path's own values, so an altitude found
// here gives back the value asked, to that error.
//
// Across the intervals the logarithms fall with altitude except at 150 km,
// where hydrogen starts and both step up; so the search runs on the
// intervals below 150 km for every value reached there (the lowest
// altitude) and on those above for the rest. Density also steps down at
// 110 km (the temperature's rounded constants); that only makes a gap the
// search can land in.
#include "ussa76/upper/inverse_tables.h"

#include <cmath>

#include "ussa76/elementary.h"
#include "ussa76/upper/air.h"
#include "ussa76/upper/state.h"

namespace ussa76::detail::upper {
namespace {

struct Logs {
  double v[measure_count];
};

Logs logs_at(double z) noexcept {
  const UpperTotals t = upper_totals(upper_air(z));
  return {{elementary::log(t.pressure), elementary::log(t.density)}};
}

// The highest altitude below z.
double just_below(double z) noexcept { return std::nextafter(z, 0.0); }

// Newton's steps on the cubic from the straight line's root. Over one
// interval the logarithm bends by at most about 1e-2 of its fall, so the
// line's root is within 3e-3 of the cubic's; each step squares the error
// (times that bend): 1e-7, then 1e-16 of the interval, a few units in the
// last place of the altitude.
constexpr int newton_steps = 2;

void make_bins(BandBins& b, const double* log_base, const double* log_top, int first, int end) {
  b.first = first;
  b.end = end;
  b.log_high = log_base[first];
  const double log_low = log_top[end - 1];
  b.bins_per_log = bin_count / (b.log_high - log_low);
  int i = first;
  for (int k = 0; k < bin_count; ++k) {
    const double edge = b.log_high - k / b.bins_per_log;
    while (i + 1 < end && log_base[i + 1] >= edge) ++i;
    b.start[k] = i;
  }
}

}  // namespace

InverseTables::InverseTables() noexcept
    : interval{}, log_base{}, log_top{}, first_with_hydrogen{0}, below_hydrogen{}, at_top{} {
  int i = 0;
  for (int s = 0; s < segment_count; ++s) {
    const NodeGrid& grid = node_grids.segment[s];
    if (grid.base == z_h) first_with_hydrogen = i;
    for (int k = 0; k < grid.intervals; ++k, ++i) {
      const double base = grid.base + k * grid.spacing;
      const double h = grid.spacing;
      // The top is sampled just below it: the limit from this interval's
      // side, also where the next interval starts a new segment.
      const Logs f0 = logs_at(base);
      const Logs f1 = logs_at(base + h / 3.0);
      const Logs f2 = logs_at(base + 2.0 * h / 3.0);
      const Logs f3 = logs_at(just_below(base + h));
      InverseInterval& iv = interval[i];
      iv.base = base;
      iv.spacing = h;
      for (int m = 0; m < measure_count; ++m) {
        // The cubic through (0, 0), (1/3, d1), (2/3, d2), (1, d3) in
        // differences from the base, which keeps the base's magnitude out
        // of the coefficients.
        const double d1 = f1.v[m] - f0.v[m];
        const double d2 = f2.v[m] - f0.v[m];
        const double d3 = f3.v[m] - f0.v[m];
        iv.c[m][0] = (18.0 * d1 - 9.0 * d2 + 2.0 * d3) / 2.0;
        iv.c[m][1] = 9.0 * (-5.0 * d1 + 4.0 * d2 - d3) / 2.0;
        iv.c[m][2] = 9.0 * (3.0 * d1 - 3.0 * d2 + d3) / 2.0;
        log_base[m][i] = f0.v[m];
        log_top[m][i] = f3.v[m];
      }
    }
  }
  for (int m = 0; m < measure_count; ++m) {
    make_bins(bins[m][0], log_base[m], log_top[m], 0, first_with_hydrogen);
    make_bins(bins[m][1], log_base[m], log_top[m], first_with_hydrogen, interval_count);
  }
  const UpperTotals below = upper_totals(upper_air(just_below(z_h)));
  const UpperTotals top = upper_totals(upper_air(max_altitude));
  below_hydrogen[0] = below.pressure;
  below_hydrogen[1] = below.density;
  at_top[0] = top.pressure;
  at_top[1] = top.density;
}

const InverseTables& inverse_tables() noexcept {
  // Constructed in place in static storage on the first call; C++ makes
  // that initialisation thread-safe.
  static const InverseTables tables;
  return tables;
}

double upper_altitude_of(Measure measure, double value) noexcept {
  const InverseTables& tables = inverse_tables();
  const int m = static_cast<int>(measure);
  const double target = elementary::log(value);
  // The band: below 150 km for every value it reaches.
  const BandBins& band = tables.bins[m][value >= tables.below_hydrogen[m] ? 0 : 1];
  // The last interval whose base lies at or above the target: from the
  // bin's first candidate, back while rounding of the bin put it past the
  // target, on while the next base is still at or above it.
  const double* bases = tables.log_base[m];
  double position = (band.log_high - target) * band.bins_per_log;
  position = position < 0.0 ? 0.0 : (position > bin_count - 1 ? bin_count - 1 : position);
  int i = band.start[static_cast<int>(position)];
  while (i > band.first && bases[i] < target) --i;
  while (i + 1 < band.end && bases[i + 1] >= target) ++i;

  const InverseInterval& iv = tables.interval[i];
  const double above = bases[i] - target;  // >= 0
  const double drop = bases[i] - tables.log_top[m][i];
  // A target above the interval's top (a gap between this interval and the
  // next) is reached nowhere: the answer is the top, from below.
  if (!(target >= tables.log_top[m][i]) || !(drop > 0.0)) {
    return just_below(iv.base + iv.spacing);
  }
  // Newton's method on c(t) = above + c1·t + c2·t² + c3·t³ = 0; c falls
  // monotonically on [0, 1], and t stays there.
  const double c1 = iv.c[m][0], c2 = iv.c[m][1], c3 = iv.c[m][2];
  double t = above / drop;
  for (int step = 0; step < newton_steps; ++step) {
    const double c = above + t * (c1 + t * (c2 + t * c3));
    const double slope = c1 + t * (2.0 * c2 + t * (3.0 * c3));
    if (!(slope < 0.0)) break;
    t -= c / slope;
    t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
  }
  // The interval ends below its top: where the next begins, the formulas
  // may be the next segment's.
  const double z = iv.base + t * iv.spacing;
  const double top = iv.base + iv.spacing;
  return z < top ? z : just_below(top);
}

}  // namespace ussa76::detail::upper
