// exp, log and pow of the project's own, so that every machine gives the
// same bits: plain IEEE double arithmetic in round-to-nearest, no fused
// multiply-add, no long double, tables made at compile time
// (elementary_tables.h). Inline, and their common cases without branches
// (clamps and selects), so that a loop over an array of arguments
// vectorises: log_product and exp_of_sum_in_range, which the batch loops
// use, have none; exp, log and pow test their arguments once apart from
// the common case, and log also whether x's exponent is 0.
// Errors, against MPFR (tests/elementary): below 0.52 ulp over the whole
// double range for exp and log, and for pow of positive finite bases
// wherever |y·ln x| < 700 (the result neither overflows nor underflows).
//
// exp (Tang's method): x = (128·e + j)·ln2/128 + r, |r| <= ln2/256, with
// k = 128·e + j the nearest whole number to x·128/ln 2 and r reduced in two
// parts of ln2/128; exp(x) = 2^e · 2^(j/128) · (1 + p(r)), p the Taylor
// polynomial of degree 5 (its remainder below 2^-60). 2^e is applied as two
// factors, so that results near overflow and in the subnormals are rounded
// once.
//
// log: x = 2^e·m with m in [0.705, 1.41). Where e != 0, |ln x| >= 0.34
// hides a reduction rounded once (Tang's): ln x = e·ln 2 + ln F +
// log1p((m - F)·(1/F)), F the centre of m's interval (of 256), log1p by a
// polynomial of degree 5. Where e = 0 (x in [0.705, 1.41), a branch), ln x
// may be as small as x - 1 and the reduction is exact: c, the 13-bit
// reciprocal of the centre of m's interval (of 512), makes r = m·c - 1
// exact as a sum of two doubles (m split into a head of 20 bits and the
// rest); ln x = -ln c + log1p(r), |r| <= 2^-10 + 2^-13, log1p by its Taylor
// polynomial of degree 6. In both,
// e·ln2's head, the table's head and r's head add exactly. The batch loops
// use pow's parts (log_product), which have no branch.
//
// pow: exp(y·ln x), ln x carried to about 2^-72 (log1p's square term
// exact, the polynomial to degree 7) with a head of 26 bits, so that y·ln x
// is a product exact in one multiplication plus a small tail: no Dekker
// products, and the power's only large error is exp's last rounding.
#ifndef USSA76_ELEMENTARY_H
#define USSA76_ELEMENTARY_H

#include <cstdint>
#include <cstring>
#include <limits>

#include "ussa76/double_double.h"
#include "ussa76/elementary_tables.h"

// The functions are small enough to inline at every call, which lets the
// compiler schedule them with their caller and vectorise loops over them;
// GCC and Clang would otherwise keep log_parts a call at -O2.
#if defined(__GNUC__)
#define USSA76_ELEMENTARY_INLINE inline __attribute__((always_inline))
#else
#define USSA76_ELEMENTARY_INLINE inline
#endif

namespace ussa76::detail::elementary {

inline std::uint64_t bits_of(double x) noexcept {
  std::uint64_t u;
  std::memcpy(&u, &x, sizeof u);
  return u;
}

inline double from_bits(std::uint64_t u) noexcept {
  double x;
  std::memcpy(&x, &u, sizeof x);
  return x;
}

// exp's result 2^e·(hi + t) where 2^e is not normal or the result may not
// be: e = 1024 (near overflow) and e <= -1022 (near and in the subnormals).
inline double exp_edges(double hi, double t, std::uint64_t e_biased) noexcept {
  // 2^e = 2^e1 · 2^e2 with e1 = floor(e/2): both normal for every e here,
  // and (hi + t)·2^e1 is exact, so a result near overflow rounds once.
  const std::uint64_t half = e_biased >> 1;
  const double scale1 = from_bits((half - 1) << 52);
  const double scale2 = from_bits((e_biased - half - 1) << 52);
  const double normal = ((hi + t) * scale1) * scale2;
  // Below 2^-1022 that would round twice, to 53 bits and then to the
  // subnormals' grid. Instead v = (hi + t)·2^(e+1022), below 1, is added to
  // 1, whose grid of 2^-52 is the subnormals' one scaled by 2^1022, in one
  // rounding: 1 + v_hi split exactly, then the rest added. 2^(e+1022) is
  // held at 1 where it is not used, so that no operation meets a subnormal.
  const std::uint64_t e_low = e_biased < 1026 ? e_biased : 1026;
  const double scale_up = from_bits((e_low - 3) << 52);
  const double v_hi = hi * scale_up;
  const double s = 1.0 + v_hi;
  const double s_rest = (1.0 - s) + v_hi;
  const double subnormal = ((s + (s_rest + t * scale_up)) - 1.0) * 0x1p-1022;
  return normal < 0x1p-1022 ? subnormal : normal;
}

// exp(x + tail) reduced: the result is 2^e·(hi + t), e = e_biased - 2048.
struct ExpReduced {
  double hi;
  double t;
  std::uint64_t e_biased;
};

// x + tail with the tail far below x's last bit (0 for exp itself).
// `clamp` false is for callers whose |x| <= 700, where the clamp changes
// nothing: leaving it out lets GCC vectorise a loop over the reduction.
template <bool clamp = true>
USSA76_ELEMENTARY_INLINE ExpReduced exp_reduce(double x, double tail) noexcept {
  // Outside [-746, 710] the result is 0 or infinite; the clamp keeps the
  // integer arithmetic in range (NaN passes both comparisons and stays NaN).
  double xc = x;
  if constexpr (clamp) {
    xc = xc < -746.0 ? -746.0 : xc;
    xc = xc > 710.0 ? 710.0 : xc;
  }
  constexpr double shifter = 0x1.8p52;
  double kd = xc * n_by_ln2 + shifter;
  // kd's bits are now those of 1.5·2^52 plus k: k_bits = 2^51 + k, written
  // as a subtraction rather than a mask of the low 52 bits, which GCC would
  // carry as a 52-bit integer type it cannot vectorise.
  const std::uint64_t k_bits = bits_of(kd) - 0x4338000000000000u + (std::uint64_t{1} << 51);
  kd -= shifter;
  const double r = ((xc - kd * ln2_by_n_head) - kd * ln2_by_n_tail) + tail;
  const std::uint64_t j = k_bits & (table_size - 1);
  // e + 2048 with e = floor(k/128), so that every step stays unsigned.
  const std::uint64_t e_biased = (k_bits >> table_bits) - (std::uint64_t{1} << 44) + 2048;
  // Estrin's scheme: a shorter chain of dependent operations than Horner's.
  // |r| <= ln2/256 and the tail, where the polynomial's remainder is below
  // 2^-60.
  const double r2 = r * r;
  const double p = r + r2 * ((0.5 + r * (1.0 / 6)) + r2 * (1.0 / 24 + r * (1.0 / 120)));
  const double hi = exp_table.hi[j];
  return {hi, exp_table.lo[j] + hi * p, e_biased};
}

// For -1021 <= e <= 1023, 2^e is normal and (hi + t)·2^e exact.
USSA76_ELEMENTARY_INLINE bool exp_is_plain(const ExpReduced& x) noexcept {
  return x.e_biased - 1027 < 2045;
}
USSA76_ELEMENTARY_INLINE double exp_plain(const ExpReduced& x) noexcept {
  return (x.hi + x.t) * from_bits((x.e_biased - 1025) << 52);
}

// The same bits as exp_of_sum for |x| <= 700 (the result is then always
// the common case), without a branch, for loops the compiler is to vectorise.
USSA76_ELEMENTARY_INLINE double exp_of_sum_in_range(double x, double tail) noexcept {
  return exp_plain(exp_reduce<false>(x, tail));
}

// True for |x| <= 700 (not NaN): one comparison of x's bits, on the integer
// side, which the common case's arithmetic does not wait for (where the
// clamps of exp_reduce<true> were two comparisons on the way).
USSA76_ELEMENTARY_INLINE bool exp_in_range(double x) noexcept {
  constexpr std::uint64_t magnitude = ~(std::uint64_t{1} << 63);
  constexpr std::uint64_t bits_of_700 = 0x4085E00000000000u;
  return (bits_of(x) & magnitude) <= bits_of_700;
}

// exp(x + tail) beyond |x| <= 700: clamped, near or past overflow and
// underflow, infinite or NaN.
inline double exp_beyond(double x, double tail) noexcept {
  const ExpReduced e = exp_reduce(x, tail);
  if (exp_is_plain(e)) return exp_plain(e);
  return exp_edges(e.hi, e.t, e.e_biased);
}

// exp(x + tail), the edges apart from the common case.
USSA76_ELEMENTARY_INLINE double exp_of_sum(double x, double tail) noexcept {
  if (exp_in_range(x)) return exp_of_sum_in_range(x, tail);
  return exp_beyond(x, tail);
}

USSA76_ELEMENTARY_INLINE double exp(double x) noexcept { return exp_of_sum(x, 0.0); }

// ln x as hi + lo, for a positive normal finite x; `exponent_shift` is
// subtracted from the exponent (52 where the caller scaled a subnormal up).
// Plain, hi is exact and lo about 2^-9 of it at most: enough for log. For
// pow's y·ln x up to 700, `precise` carries ln x to about 2^-72 of itself
// with hi of 26 significant bits, so that hi times a 27-bit head of y is
// exact in one multiplication.
template <bool precise>
USSA76_ELEMENTARY_INLINE DoubleDouble log_parts(double x, double exponent_shift) noexcept {
  const std::uint64_t x_bits = bits_of(x);
  const std::uint64_t u = x_bits + (std::uint64_t{1024} << 52) - log_offset;
  // u's top 12 bits are e + 1024 and the next 9 the interval's index.
  const std::uint64_t interval = u >> (52 - log_table_bits);
  const std::uint64_t i = interval & (log_table_size - 1);
  const std::uint64_t m_bits = (u & ((std::uint64_t{1} << 52) - 1)) + log_offset;
  const double m = from_bits(m_bits);
  // e as a double without an integer conversion: 2^52 + e_biased, less 2^52.
  const double e =
      (from_bits(0x4330000000000000u | (u >> 52)) - (0x1p52 + 1024.0)) - exponent_shift;
  const LogEntry& entry = log_table.entry[i];
  const double c = entry.reciprocal;
  // r = m·c - 1 exactly, as r_hi + r_lo: m's head, a multiple of 2^-20 (of
  // 21 bits at most), times c's 13 bits is exact, and so is the difference
  // from 1 (the product is within 2^-8 of it); m's tail, below 2^-20, times
  // c is exact too. For log itself the head is m cut after 2^-20 (2^-21
  // below 1), and in the interval around 1 m whole, r_hi = x - 1, so that no
  // tail is left to be rounded beside a small head. For pow it is m rounded
  // to the nearest multiple of 2^-20 (2^-21 below 1; ties up), on m's bits,
  // beside m rather than after it: then |r_hi| <= 2·|r| near 1 (cut, r_hi
  // could be -2^-21 where r is -2^-40, its large parts cancelling).
  double m_head;
  if constexpr (precise) {
    m_head = from_bits((m_bits + (std::uint64_t{1} << 31)) & log_head_mask);
  } else {
    constexpr std::uint64_t around_one = (std::uint64_t{1024} << log_table_bits) + log_centre_index;
    const std::uint64_t head_mask = interval == around_one ? ~std::uint64_t{0} : log_head_mask;
    m_head = from_bits(bits_of(m) & head_mask);
  }
  const double r_hi = m_head * c - 1.0;
  const double r_lo = (m - m_head) * c;
  const double q = r_hi + r_lo;  // |q| <= 2^-9.8
  // e·ln2's head and -ln c's head are multiples of 2^-42 below 2^10, and so
  // is r_hi (a multiple of 2^-32, or ln c = 0 and e = 0): both sums exact.
  const double head = (e * ln2_head + entry.minus_log_hi) + r_hi;
  const double low = entry.minus_log_lo + e * ln2_tail;
  const double q2 = q * q;
  const double q4 = q2 * q2;
  if constexpr (precise) {
    // log1p(r) = r - r_hi^2/2 - r_lo·(r_hi + r_lo/2) + q^3/3 - q^4/4 ...,
    // with r_hi^2 exact (25 bits). ln x's 26-bit head is the sum of the
    // terms to the second order rounded to 26 bits (Veltkamp's split, in
    // floating point: a cut of the bits would cross to the integer unit and
    // back on the longest chain), so that what is left is below 2^-26 of
    // ln x; what the head leaves of the exact parts is exact, as each is a
    // multiple of 2^-67 (or of the head's last bit, where r_hi = 0) and the
    // sums on the way are below 2^-16.
    const double half_square = (-0.5 * r_hi) * r_hi;
    const double cross = r_lo * (r_hi + 0.5 * r_lo);
    const double sum = (head + r_lo) + (half_square - cross);
    const double big = sum * 134217729.0;
    const double hi = big - (big - sum);
    const double left = ((head - hi) + half_square) + r_lo;
    // log1p(q) - q + q^2/2 to degree 7 (the eighth term, q^8/8 with |q| <=
    // 2^-9.8, is below 2^-71.5 of ln x), by Estrin's scheme.
    const double rest =
        q2 * q * (((1.0 / 3 + q * -0.25) + q2 * (0.2 + q * (-1.0 / 6))) + q4 * (1.0 / 7));
    return {hi, left + (low + (rest - cross))};
  }
  // log1p(q) - q to degree 6 (the seventh term is below 2^-61.5 of ln x),
  // by Estrin's scheme.
  const double series =
      q2 * (((-0.5 + q * (1.0 / 3)) + q2 * (-0.25 + q * 0.2)) + q4 * (-1.0 / 6));
  return {head, r_lo + (low + series)};
}

// log of zero, a subnormal, a negative number, infinity or NaN.
inline double log_edges(double x) noexcept {
  constexpr double inf = std::numeric_limits<double>::infinity();
  const bool subnormal = x < 0x1p-1022;
  const DoubleDouble l = log_parts<false>(subnormal ? x * 0x1p52 : x, subnormal ? 52.0 : 0.0);
  double v = l.hi + l.lo;
  v = x == inf ? inf : v;
  v = x == 0.0 ? -inf : v;
  v = x < 0.0 || x != x ? std::numeric_limits<double>::quiet_NaN() : v;
  return v;
}

// True for a positive, normal, finite x.
USSA76_ELEMENTARY_INLINE bool is_positive_normal(double x) noexcept {
  constexpr std::uint64_t least = std::uint64_t{1} << 52;  // 2^-1022
  return bits_of(x) - least < 0x7FF0000000000000u - least;
}

// ln x for x in [0.705, 1.41), where ln x may be as small as x - 1: the
// exact reduction of log_parts.
inline double log_near_one(double x) noexcept {
  const DoubleDouble l = log_parts<false>(x, 0.0);
  return l.hi + l.lo;
}

USSA76_ELEMENTARY_INLINE double log(double x) noexcept {
  if (!is_positive_normal(x)) return log_edges(x);
  // As in log_parts, on the coarser grid: u's top 12 bits are e + 1024, the
  // next 8 m's interval.
  const std::uint64_t u = bits_of(x) + (std::uint64_t{1024} << 52) - centre_offset;
  const std::uint64_t e_biased = u >> 52;
  if (e_biased == 1024) return log_near_one(x);
  // |ln x| >= 0.34 here (ulp 2^-54 or more), so r = (m - F)/F need not be
  // exact: m - F is (F has 9 bits and m is within 2^-9 of it), and its
  // product with 1/F rounded is within 2^-52 of r itself, |r| <= 2^-9, an
  // error below 2^-61. log1p(r) - r is Taylor's polynomial of degree 6
  // economised to degree 5 (its r^6 term traded for T_6's lower terms on
  // |r| <= 2^-9): error below 2^-60.5, and the constant term is in the table.
  const LogCentreEntry& entry =
      log_centre_table.entry[(u >> (52 - centre_table_bits)) & (centre_table_size - 1)];
  const double m = from_bits((u & ((std::uint64_t{1} << 52) - 1)) + centre_offset);
  const double e = static_cast<double>(static_cast<std::int64_t>(e_biased) - 1024);
  const double r = (m - entry.centre) * entry.reciprocal;
  const double r2 = r * r;
  const double series =
      r2 * ((log_economised_c2 + r * (1.0 / 3)) + r2 * (log_economised_c4 + r * 0.2));
  // e·ln2's head and ln F's head add exactly (multiples of 2^-42 below 2^10).
  const double head = e * ln2_head + entry.log_hi;
  const double low = e * ln2_tail + entry.log_lo;
  return head + (r + (low + series));
}

// y·ln x as head + tail to about 2^-70, for a positive normal finite x: y's
// 27-bit head times ln x's 26-bit head is exact, and the rest is below
// 2^-25 of the product.
USSA76_ELEMENTARY_INLINE DoubleDouble log_product(double x, double y,
                                                  double exponent_shift = 0.0) noexcept {
  const DoubleDouble l = log_parts<true>(x, exponent_shift);
  const double y_hi = from_bits(bits_of(y) & ~((std::uint64_t{1} << 26) - 1));
  const double y_lo = y - y_hi;
  return {y_hi * l.hi, y_lo * l.hi + y * l.lo};
}

// x^y for x > 0 finite where |y·ln x| > 700 or is NaN: near or beyond
// overflow and underflow, and where y·ln x is ±inf·0 or ±inf + NaN. As C
// has it, 1^y is 1 for every y, and x^±inf is +inf or +0 by whether |x| > 1.
inline double pow_uncommon(double x, double y, const DoubleDouble& p) noexcept {
  constexpr double inf = std::numeric_limits<double>::infinity();
  if (x == 1.0) return 1.0;
  if (y == inf || y == -inf) return (x > 1.0) == (y > 0.0) ? inf : 0.0;
  return exp_beyond(p.hi, p.lo);
}

// x^y for a subnormal, zero, negative, infinite or NaN base; x^±0 is 1
// for every x, as C has it.
inline double pow_edges(double x, double y) noexcept {
  constexpr double inf = std::numeric_limits<double>::infinity();
  if (y == 0.0) return 1.0;
  if (x > 0.0 && x < 0x1p-1022) {
    const DoubleDouble p = log_product(x * 0x1p52, y, 52.0);
    return exp_in_range(p.hi) ? exp_of_sum_in_range(p.hi, p.lo) : pow_uncommon(x, y, p);
  }
  double head = x == inf ? y * inf : std::numeric_limits<double>::quiet_NaN();
  head = x == 0.0 ? -y * inf : head;
  return exp_of_sum(head, 0.0);
}

// x^y for x > 0 finite: exp(y·ln x) with ln x and the product carried to
// about 2^-70, so that the power's only large error is exp's last rounding.
// Bases of 0 or infinity give exp(y·ln x)'s limits.
USSA76_ELEMENTARY_INLINE double pow(double x, double y) noexcept {
  if (is_positive_normal(x)) {
    const DoubleDouble p = log_product(x, y);
    if (exp_in_range(p.hi)) return exp_of_sum_in_range(p.hi, p.lo);
    return pow_uncommon(x, y, p);
  }
  return pow_edges(x, y);
}

}  // namespace ussa76::detail::elementary

#endif  // USSA76_ELEMENTARY_H
