// The tables of a sloped layer's pressure (sloped_pressure.h), worked out at
// compile time in double-double arithmetic from the layers' constants.
//
// In layer b the pressure is P_b·(TM_b/TM)^y, y = G/L_b. log's 512 intervals
// (elementary_tables.h) cut the layer's range of TM into short pieces: TM/256
// lies in interval i, whose 13-bit reciprocal c_i makes 1 + r = TM·c_i/256
// with |r| <= 2^-10 + 2^-13. Then
//   P_b·(TM_b/TM)^y = P_i·(1 + r)^-y,   P_i = P_b·(TM_b·c_i/256)^y,
// an identity: P_i is the layer's pressure where TM = 256/c_i. The table
// holds P_i for every interval the layer's TM passes through, and
// (1 + r)^-y - 1 is the binomial series, whose coefficients C(-y, n) are the
// layer's too.
#ifndef USSA76_SLOPED_PRESSURE_TABLE_H
#define USSA76_SLOPED_PRESSURE_TABLE_H

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "ussa76/altitude.h"
#include "ussa76/constants.h"
#include "ussa76/double_double.h"
#include "ussa76/elementary_tables.h"
#include "ussa76/lower_formulas.h"
#include "ussa76/lower_layers.h"
#include "ussa76/ussa76.h"

namespace ussa76::detail::sloped {

// The series' terms C(-y, n)·r^n for n = 1..8; the ninth is below
// 1.1·10^-18, a hundredth of a unit in the last place (|y| <= 34.2 in layer
// 2, |r| <= 0.0011).
constexpr std::size_t degree = 8;

// log's interval holding x/256, for x in [180.5, 361) (TM is within [186.9,
// 320.7] in the standard's range): as the bits of x pick it at run time,
// from the value. Above 1 the intervals are 2^-9 wide, below it 2^-10, and
// interval log_centre_index is centred on 1. Every step is exact.
constexpr std::int64_t interval_of(double x) noexcept {
  const double m = x / 256.0;
  const double d = m >= 1.0 ? (m - 1.0) * 512.0 + 0.5 : (m - 1.0) * 1024.0 + 0.5;
  std::int64_t whole = static_cast<std::int64_t>(d);
  if (static_cast<double>(whole) > d) --whole;  // the floor of a negative d
  return elementary::log_centre_index + whole;
}

// TM at h in layer b, operation for operation as the layer formula computes it.
constexpr double line_temperature(std::size_t b, double h) noexcept {
  return layers[b].temperature + layers[b].lapse_rate * (h - layers[b].base);
}

// The geopotential altitudes a layer's formula is used at: -5 km geometric
// to 86 km geometric in all.
constexpr double lowest_h = geopotential_from_geometric(min_altitude);
constexpr double highest_h = geopotential_from_geometric(upper_boundary);

struct Range {
  std::int64_t first_interval;
  std::int64_t count;
};

// The intervals layer b's TM passes through, and one more at each end.
constexpr Range range_of(std::size_t b) noexcept {
  if (layers[b].lapse_rate == 0.0) return {0, 0};
  const double low = b == 0 ? lowest_h : layers[b].base;
  const double high = b + 1 < layer_count ? layers[b + 1].base : highest_h;
  const std::int64_t at_low = interval_of(line_temperature(b, low));
  const std::int64_t at_high = interval_of(line_temperature(b, high));
  const std::int64_t first = std::min(at_low, at_high);
  return {first - 1, std::max(at_low, at_high) - first + 3};
}

struct Layout {
  std::int64_t first_interval[layer_count];
  std::int64_t first_entry[layer_count];
  std::int64_t count[layer_count];
  std::int64_t total;
};

constexpr Layout make_layout() noexcept {
  Layout l{};
  for (std::size_t b = 0; b < layer_count; ++b) {
    const Range r = range_of(b);
    l.first_interval[b] = r.first_interval;
    l.first_entry[b] = l.total;
    l.count[b] = r.count;
    l.total += r.count;
  }
  return l;
}
inline constexpr Layout layout = make_layout();

constexpr bool within_log_intervals() noexcept {
  for (std::size_t b = 0; b < layer_count; ++b) {
    if (layout.count[b] == 0) continue;
    if (layout.first_interval[b] < 0) return false;
    if (layout.first_interval[b] + layout.count[b] > elementary::log_table_size) return false;
  }
  return true;
}
static_assert(within_log_intervals(), "every sloped layer's TM/256 lies in [0.705, 1.41)");

constexpr std::size_t entry_count = static_cast<std::size_t>(layout.total);  // 792

struct Entry {
  double reciprocal;  // c_i/256: 1 + r = TM·reciprocal
  double hi;          // P_i, to about 106 bits as hi + lo
  double lo;
  double unused;      // so that an entry is 32 bytes, one line's load
};

// Where b's entries are found from the bits of TM: entry = (bits - origin)/2^43
// + shift[b], clamped to [low[b], high[b]] (a TM outside the layer's range
// would otherwise read beyond its entries; none reaches here). Isothermal
// layers point at entry 0, whose value the callers that compute every
// layer's formula (the batch's mixed chunks) discard.
struct Index {
  std::uint64_t shift[layer_count];
  std::uint64_t low[layer_count];
  std::uint64_t high[layer_count];
};

constexpr Index make_index() noexcept {
  Index x{};
  for (std::size_t b = 0; b < layer_count; ++b) {
    if (layout.count[b] == 0) continue;
    // Unsigned arithmetic wraps: the shift may be "negative".
    x.shift[b] = static_cast<std::uint64_t>(layout.first_entry[b] - layout.first_interval[b]);
    x.low[b] = static_cast<std::uint64_t>(layout.first_entry[b]);
    x.high[b] = static_cast<std::uint64_t>(layout.first_entry[b] + layout.count[b] - 1);
  }
  return x;
}
inline constexpr Index index = make_index();

// The bits of 256 times the start of log's interval 0.
inline constexpr std::uint64_t origin = elementary::log_offset + (std::uint64_t{8} << 52);
inline constexpr int interval_shift = 52 - elementary::log_table_bits;

// 1/n! for n = 0..27, and exp(a) for |a| <= 0.75 by its Taylor series in
// Horner's form: the 28th term is below 2^-110 of the sum. exp_series
// (elementary_tables.h) divides at every term, which for 792 entries is
// more than Clang evaluates in one constant expression; it stays as it is
// for exp's own table, whose last bits it fixes.
struct InverseFactorials {
  DoubleDouble v[28];
};
constexpr InverseFactorials make_inverse_factorials() noexcept {
  InverseFactorials f{};
  f.v[0] = {1.0, 0.0};
  for (int n = 1; n < 28; ++n) f.v[n] = divide(f.v[n - 1], {static_cast<double>(n), 0.0});
  return f;
}
inline constexpr InverseFactorials inverse_factorials = make_inverse_factorials();

constexpr DoubleDouble exp_small(DoubleDouble a) noexcept {
  DoubleDouble sum = inverse_factorials.v[27];
  for (int n = 26; n >= 0; --n) sum = add(multiply(sum, a), inverse_factorials.v[n]);
  return sum;
}

// exp(a) for |a| < 3 (|y·ln(TM_b·c_i/256)| <= 2.9 here): exp(a/4)^4.
constexpr DoubleDouble exp_of(DoubleDouble a) noexcept {
  const DoubleDouble e = exp_small({a.hi * 0.25, a.lo * 0.25});
  const DoubleDouble square = multiply(e, e);
  return multiply(square, square);
}

struct Table {
  Entry entry[entry_count];
};

// Entries of the layers [first, last), the others zero: made a few layers
// at a time, each its own constant evaluation, to stay within the work
// Clang does in one.
constexpr Table make_table(std::size_t first, std::size_t last) noexcept {
  Table t{};
  const DoubleDouble eight_ln2 = {8.0 * ln2.hi, 8.0 * ln2.lo};
  for (std::size_t b = first; b < last; ++b) {
    const DoubleDouble y = {layer_constants.exponent[b], 0.0};
    for (std::int64_t k = 0; k < layout.count[b]; ++k) {
      const elementary::LogEntry& e =
          elementary::log_table.entry[layout.first_interval[b] + k];
      // ln(TM_b·c_i/256) = ln TM_b + ln c_i - 8·ln 2.
      const DoubleDouble log_c = {-e.minus_log_hi, -e.minus_log_lo};
      const DoubleDouble log_ratio =
          add(add(log_base_temperature[b], log_c), negate(eight_ln2));
      const DoubleDouble p = multiply({base_pressures[b], 0.0}, exp_of(multiply(y, log_ratio)));
      t.entry[layout.first_entry[b] + k] = {e.reciprocal / 256.0, p.hi, p.lo, 0.0};
    }
  }
  return t;
}

constexpr Table join_tables(const Table& a, const Table& b) noexcept {
  Table t = a;
  for (std::size_t i = 0; i < entry_count; ++i) {
    if (b.entry[i].reciprocal != 0.0) t.entry[i] = b.entry[i];
  }
  return t;
}

inline constexpr Table table_low = make_table(0, 3);
inline constexpr Table table_high = make_table(3, layer_count);
inline constexpr Table table = join_tables(table_low, table_high);

// C(-y, n) for n = 1..degree, per layer (zero in isothermal layers), as
// columns: coefficient[n - 1][b]. Worked in double-double by C(s, n + 1) =
// C(s, n)·(s - n)/(n + 1), then rounded.
struct Coefficients {
  double c[degree][layer_count];
};

constexpr Coefficients make_coefficients() noexcept {
  Coefficients k{};
  for (std::size_t b = 0; b < layer_count; ++b) {
    if (layers[b].lapse_rate == 0.0) continue;
    const double s = -layer_constants.exponent[b];
    DoubleDouble c = {s, 0.0};
    for (std::size_t n = 1; n <= degree; ++n) {
      k.c[n - 1][b] = c.hi;
      const DoubleDouble next = add({s, 0.0}, {-static_cast<double>(n), 0.0});
      c = divide(multiply(c, next), {static_cast<double>(n + 1), 0.0});
    }
  }
  return k;
}
inline constexpr Coefficients coefficients = make_coefficients();

}  // namespace ussa76::detail::sloped

#endif  // USSA76_SLOPED_PRESSURE_TABLE_H
