// Tables for the upper atmosphere's inverse: the logarithm of pressure and
// of density on every interval between the fast path's nodes, as a cubic in
// the interval's position, so that finding the altitude of a value costs a
// binary search and a few polynomial steps instead of evaluations of the
// atmosphere. Made on first use from the forward path itself, immutable
// after. Internal to the library.
#ifndef USSA76_UPPER_INVERSE_TABLES_H
#define USSA76_UPPER_INVERSE_TABLES_H

#include "ussa76/upper/tables.h"

namespace ussa76::detail::upper {

// What an inverse looks for.
enum class Measure : int { pressure = 0, density = 1 };
constexpr int measure_count = 2;

// Each segment's nodes bound one interval fewer than there are of them.
constexpr int interval_count = node_count - segment_count;

// One interval, base to base + spacing, and for each measure the cubic
// c1·t + c2·t² + c3·t³ that, added to the logarithm at the base, gives the
// logarithm at t = (z - base)/spacing in [0, 1].
struct InverseInterval {
  double base;     // m
  double spacing;  // m
  double c[measure_count][3];
};

// The two bands a search runs in: 86 km to just below 150 km, and 150 km to
// 1000 km, where hydrogen adds its share.
constexpr int band_count = 2;

// Each band's range of logarithms is cut into this many bins of equal
// width; a bin names the first interval a search for a value in it needs to
// look at, so that a search walks a few intervals from there (the densest
// bins, near 1000 km, hold about three) instead of bisecting thousands.
constexpr int bin_count = 4096;

struct BandBins {
  int first, end;         // the band's intervals: first .. end - 1
  double log_high;        // the logarithm at the band's base
  double bins_per_log;    // bins per unit of logarithm
  int start[bin_count];   // per bin: the last interval whose base lies at or
                          // above the bin's upper edge
};

struct InverseTables {
  InverseTables() noexcept;  // samples the forward path, 4 altitudes an interval
  InverseInterval interval[interval_count];
  BandBins bins[measure_count][band_count];
  // The logarithm of each measure at each interval's base and at its top
  // (the limit from below), for the search and for the steps between
  // intervals.
  double log_base[measure_count][interval_count];
  double log_top[measure_count][interval_count];
  int first_with_hydrogen;  // the first interval from 150 km
  // The measures just below 150 km and at 1000 km.
  double below_hydrogen[measure_count];
  double at_top[measure_count];
};

// The tables, made on the first call (thread-safe) and never changed.
const InverseTables& inverse_tables() noexcept;

// The lowest geometric altitude from 86 km at which the upper atmosphere's
// measure is `value`. The value must be below the lower atmosphere's at
// 86 km and at or above the upper atmosphere's at 1000 km. A value inside a
// step of the atmosphere where it rises with altitude (at 150 km, where
// hydrogen starts) is reached below the step; a value inside a gap where it
// falls (density at 110 km) is reached nowhere, and its answer is the gap's
// altitude approached from below.
double upper_altitude_of(Measure m, double value) noexcept;

}  // namespace ussa76::detail::upper

#endif  // USSA76_UPPER_INVERSE_TABLES_H
