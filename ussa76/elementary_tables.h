// The tables of the elementary functions (elementary.h), worked out at
// compile time in double-double arithmetic from ln 2 alone: no number here
// comes from another program's table.
//
// exp: 2^(j/128), j = 0..127, as hi + lo (Tang's table-driven method).
// log: for 512 intervals of the mantissa m in [0.705, 1.41), one reciprocal
// c of the interval's centre rounded to 13 bits, so that m·c is exact after m
// is split in two, and -ln c as hi + lo, hi a multiple of 2^-42 so that it
// adds exactly to a whole number times ln 2's own 42-bit head; and for 256
// coarser intervals, where x's exponent is not 0, the centre F, 1/F and ln F.
#ifndef USSA76_ELEMENTARY_TABLES_H
#define USSA76_ELEMENTARY_TABLES_H

#include <cstdint>

#include "ussa76/double_double.h"

namespace ussa76::detail::elementary {

// exp's table: 2^(j/128).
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
  // Until the terms fall below 2^-110 of the sum: |u| <= 0.18, so at most
  // 23 of them (fewer near 1, which keeps the work within what compilers
  // evaluate at compile time).
  for (int k = 1; k <= 32; ++k) {
    term = multiply(term, u2);
    const double size = term.hi < 0.0 ? -term.hi : term.hi;
    const double whole = sum.hi < 0.0 ? -sum.hi : sum.hi;
    if (size <= whole * 0x1p-110) break;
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
// doubles whose bit patterns lie in [log_offset + i·2^43, log_offset +
// (i+1)·2^43) once the exponent is taken out. Interval 300 is centred on 1.0,
// so that near 1 the reduction leaves x - 1 itself (c = 1, ln c = 0).
constexpr int log_table_bits = 9;
constexpr int log_table_size = 1 << log_table_bits;
constexpr int log_centre_index = 300;
constexpr std::uint64_t bits_of_one = 0x3FF0000000000000u;
constexpr std::uint64_t log_interval_bits = std::uint64_t{1} << (52 - log_table_bits);
constexpr std::uint64_t log_offset =
    bits_of_one - log_centre_index * log_interval_bits - log_interval_bits / 2;

// The plain log's coarser intervals where e != 0 (log_centre_table): 256 of
// them, the same way, interval 150 centred on 1.0.
constexpr int centre_table_bits = 8;
constexpr int centre_table_size = 1 << centre_table_bits;
constexpr int centre_centre_index = 150;
constexpr std::uint64_t centre_interval_bits = std::uint64_t{1} << (52 - centre_table_bits);
constexpr std::uint64_t centre_offset =
    bits_of_one - centre_centre_index * centre_interval_bits - centre_interval_bits / 2;

// m's head for the exact reduction: the bits of m above 2^-20 (2^-21 below
// 1), so that the head times a 13-bit c is exact and m·c - 1's head has at
// most 26 bits (its square is exact too).
constexpr std::uint64_t log_head_mask = ~((std::uint64_t{1} << 32) - 1);

struct LogEntry {
  double reciprocal;    // c_i, 13 significant bits
  double minus_log_hi;  // -ln c_i rounded to a multiple of 2^-42
  double minus_log_lo;  // the rest
  double unused;        // so that an entry is 32 bytes, one load of a line
};

struct LogTable {
  LogEntry entry[log_table_size];
};

// The centre of interval i of 2^bits, interval `centre_index` centred on 1:
// above 1 the doubles are spaced 2^-52, below it 2^-53, so one interval is
// 2^-bits wide above and 2^-(bits+1) below.
constexpr double interval_centre(int i, int bits, int centre_index) noexcept {
  const int d = i - centre_index;
  const double above = static_cast<double>(1 << bits);
  return d >= 0 ? 1.0 + d / above : 1.0 + d / (2.0 * above);
}

// c rounded to 13 significant bits: c lies in [0.7, 1.42].
constexpr double thirteen_bits(double c) noexcept {
  return c >= 1.0 ? round_to_multiple(c, 12) : round_to_multiple(c, 13);
}

constexpr int ln2_head_bits = 42;

// Entries [first, last) of the table, the others zero: the table is made in
// halves, each its own constant evaluation, to stay within the work Clang
// does in one.
constexpr LogTable make_log_table(int first, int last) noexcept {
  LogTable t{};
  for (int i = first; i < last; ++i) {
    const double c = thirteen_bits(1.0 / interval_centre(i, log_table_bits, log_centre_index));
    const DoubleDouble minus_log = negate(log_series(c));
    const double hi = round_to_multiple(minus_log.hi, ln2_head_bits);
    t.entry[i] = {c, hi, (minus_log.hi - hi) + minus_log.lo, 0.0};
  }
  return t;
}

// log's second table, for x outside [0.705, 1.41) (e != 0), where the
// result is at least 0.34 and hides a reduction rounded once: the interval's
// centre F (a double of at most 9 significant bits, so that m - F is exact),
// 1/F rounded, and ln F as hi + lo, hi a multiple of 2^-42 as above.
struct LogCentreEntry {
  double centre;
  double reciprocal;
  double log_hi;
  double log_lo;  // with the constant term of log's economised polynomial
};

struct LogCentreTable {
  LogCentreEntry entry[centre_table_size];
};

// -r^6/6 on |r| <= R = 2^-9 is, by Chebyshev's T_6 (t = r/R, t^6 = (T_6 +
// 48t^4 - 18t^2 + 1)/32), -(R^6/192)·T_6 plus -(48R^2·r^4 - 18R^4·r^2 +
// R^6)/192: dropping the first, below 2^-61.5, leaves a polynomial of degree
// 4 whose coefficients are these (all exact doubles).
constexpr double log_reduced_bound = 0x1p-9;
inline constexpr double log_economised_c2 =
    -0.5 + (18.0 / 192) * (log_reduced_bound * log_reduced_bound) *
               (log_reduced_bound * log_reduced_bound);
inline constexpr double log_economised_c4 =
    -0.25 - (48.0 / 192) * (log_reduced_bound * log_reduced_bound);
inline constexpr double log_economised_c0 =
    -(log_reduced_bound * log_reduced_bound * log_reduced_bound) *
    (log_reduced_bound * log_reduced_bound * log_reduced_bound) / 192;

constexpr LogCentreTable make_log_centre_table() noexcept {
  LogCentreTable t{};
  for (int i = 0; i < centre_table_size; ++i) {
    const double f = interval_centre(i, centre_table_bits, centre_centre_index);
    const DoubleDouble log_f = log_series(f);
    const double hi = round_to_multiple(log_f.hi, ln2_head_bits);
    // The economised polynomial's constant term goes into the low part.
    t.entry[i] = {f, 1.0 / f, hi, ((log_f.hi - hi) + log_f.lo) + log_economised_c0};
  }
  return t;
}

inline constexpr ExpTable exp_table = make_exp_table();
inline constexpr LogCentreTable log_centre_table = make_log_centre_table();
constexpr LogTable join_log_tables(const LogTable& low, const LogTable& high) noexcept {
  LogTable t = low;
  for (int i = log_table_size / 2; i < log_table_size; ++i) t.entry[i] = high.entry[i];
  return t;
}

inline constexpr LogTable log_table_low_half = make_log_table(0, log_table_size / 2);
inline constexpr LogTable log_table_high_half = make_log_table(log_table_size / 2, log_table_size);
inline constexpr LogTable log_table = join_log_tables(log_table_low_half, log_table_high_half);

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

static_assert(log_table.entry[log_centre_index].reciprocal == 1.0 &&
                  log_table.entry[log_centre_index].minus_log_hi == 0.0 &&
                  log_table.entry[log_centre_index].minus_log_lo == 0.0,
              "the interval around 1 reduces x to x - 1 itself");
static_assert(exp_table.hi[0] == 1.0 && exp_table.lo[0] == 0.0, "2^0 is 1");

}  // namespace ussa76::detail::elementary

#endif  // USSA76_ELEMENTARY_TABLES_H
