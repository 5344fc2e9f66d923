// The tables of the elementary functions (elementary.h), worked out at
// compile time in double-double arithmetic from ln 2 alone: no number here
// comes from another program's table.
//
// exp: 2^(j/128), j = 0..127, as hi + lo (Tang's table-driven method).
// log: for 128 intervals of the mantissa m in [0.705, 1.41), one reciprocal
// c of the interval's centre rounded to 13 bits, so that m·c is exact after m
// is split in two, and -ln c as hi + lo, hi a multiple of 2^-42 so that it
// adds exactly to a whole number times ln 2's own 42-bit head.
#ifndef USSA76_ELEMENTARY_TABLES_H
#define USSA76_ELEMENTARY_TABLES_H

#include <cstdint>

#include "ussa76/double_double.h"

namespace ussa76::detail::elementary {

constexpr int table_bits = 7;
constexpr int table_size = 1 << table_bits;

// The nearest whole number to v, for |v| < 2^51 (adding 1.5·2^52 leaves
// no fraction bits; round-to-nearest does the rest).
constexpr double nearest_integer(double v) noexcept {
  constexpr double shifter = 0x1.8p52;
  return (v + shifter) - shifter;
}

// v rounded to a multiple of 2^-bits.
constexpr double round_to_multiple(double v, int bits) noexcept {
  double scale = 1.0;
  for (int i = 0; i < bits; ++i) scale *= 2.0;
  return nearest_integer(v * scale) / scale;
}

// exp(a) for |a| < 1 by its Taylor series, to about 106 bits.
constexpr DoubleDouble exp_series(DoubleDouble a) noexcept {
  DoubleDouble sum{1.0, 0.0};
  DoubleDouble term{1.0, 0.0};
  for (int n = 1; n <= 32; ++n) {
    term = divide(multiply(term, a), {static_cast<double>(n), 0.0});
    sum = add(sum, term);
  }
  return sum;
}

// ln y for y in [0.7, 1.42] as 2·atanh((y - 1)/(y + 1)), to about 106 bits.
constexpr DoubleDouble log_series(double y) noexcept {
  const DoubleDouble u = divide({y - 1.0, 0.0}, {y + 1.0, 0.0});
  const DoubleDouble u2 = multiply(u, u);
  DoubleDouble term = u;
  DoubleDouble sum = u;
  for (int k = 1; k <= 32; ++k) {
    term = multiply(term, u2);
    sum = add(sum, divide(term, {2.0 * k + 1.0, 0.0}));
  }
  return {2.0 * sum.hi, 2.0 * sum.lo};
}

struct ExpTable {
  double hi[table_size];
  double lo[table_size];
};

constexpr ExpTable make_exp_table() noexcept {
  ExpTable t{};
  for (int j = 0; j < table_size; ++j) {
    const double fraction = static_cast<double>(j) / table_size;  // exact
    const DoubleDouble a = multiply(ln2, {fraction, 0.0});
    const DoubleDouble v = exp_series(a);
    t.hi[j] = v.hi;
    t.lo[j] = v.lo;
  }
  return t;
}

// The log's intervals, by the bits of x: the interval of index i holds the
// doubles whose bit patterns lie in [log_offset + i·2^45, log_offset +
// (i+1)·2^45) once the exponent is taken out. Interval 75 is centred on 1.0,
// so that near 1 the reduction leaves x - 1 itself (c = 1, ln c = 0).
constexpr int log_centre_index = 75;
constexpr std::uint64_t bits_of_one = 0x3FF0000000000000u;
constexpr std::uint64_t log_interval_bits = std::uint64_t{1} << (52 - table_bits);
constexpr std::uint64_t log_offset =
    bits_of_one - log_centre_index * log_interval_bits - log_interval_bits / 2;

struct LogTable {
  double reciprocal[table_size];  // c_i, 13 significant bits
  double minus_log_hi[table_size];  // -ln c_i rounded to a multiple of 2^-42
  double minus_log_lo[table_size];  // the rest
};

// The centre of interval i: above 1 the doubles are spaced 2^-52, below it
// 2^-53, so one interval is 2^-7 wide above and 2^-8 below.
constexpr double log_interval_centre(int i) noexcept {
  const int d = i - log_centre_index;
  return d >= 0 ? 1.0 + d / 128.0 : 1.0 + d / 256.0;
}

// c rounded to 13 significant bits: c lies in [0.7, 1.42].
constexpr double thirteen_bits(double c) noexcept {
  return c >= 1.0 ? round_to_multiple(c, 12) : round_to_multiple(c, 13);
}

constexpr int ln2_head_bits = 42;

constexpr LogTable make_log_table() noexcept {
  LogTable t{};
  for (int i = 0; i < table_size; ++i) {
    const double c = thirteen_bits(1.0 / log_interval_centre(i));
    const DoubleDouble minus_log = negate(log_series(c));
    const double hi = round_to_multiple(minus_log.hi, ln2_head_bits);
    t.reciprocal[i] = c;
    t.minus_log_hi[i] = hi;
    t.minus_log_lo[i] = (minus_log.hi - hi) + minus_log.lo;
  }
  return t;
}

inline constexpr ExpTable exp_table = make_exp_table();
inline constexpr LogTable log_table = make_log_table();

// ln 2 in two parts for the log: a 42-bit head, whose products with any
// exponent (11 bits) are exact, and the rest.
inline constexpr double ln2_head = round_to_multiple(ln2.hi, ln2_head_bits);
inline constexpr double ln2_tail = (ln2.hi - ln2_head) + ln2.lo;

// ln 2 / 128 in two parts for exp: a head of 35 bits, exact times any k of
// 18 bits (|x|·128/ln 2 < 2^18 over the whole range), and the rest.
inline constexpr double ln2_by_n = ln2.hi / table_size;
inline constexpr double ln2_by_n_head = round_to_multiple(ln2_by_n, 42);
inline constexpr double ln2_by_n_tail = (ln2_by_n - ln2_by_n_head) + ln2.lo / table_size;
inline constexpr double n_by_ln2 = table_size / ln2.hi;

static_assert(log_table.reciprocal[log_centre_index] == 1.0 &&
                  log_table.minus_log_hi[log_centre_index] == 0.0 &&
                  log_table.minus_log_lo[log_centre_index] == 0.0,
              "the interval around 1 reduces x to x - 1 itself");
static_assert(exp_table.hi[0] == 1.0 && exp_table.lo[0] == 0.0, "2^0 is 1");

}  // namespace ussa76::detail::elementary

#endif  // USSA76_ELEMENTARY_TABLES_H
