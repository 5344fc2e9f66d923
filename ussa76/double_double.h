// Numbers held as an unevaluated sum hi + lo of two doubles, for the few
// places that need about 106 bits: the elementary functions' tables, worked
// out at compile time, and the product y·log(x) inside pow. Plain IEEE
// double arithmetic in round-to-nearest, no fused multiply-add (Dekker's
// splitting gives the exact product), so every machine gets the same bits.
#ifndef USSA76_DOUBLE_DOUBLE_H
#define USSA76_DOUBLE_DOUBLE_H

// Inlined at every call: the elementary functions' loops are to vectorise.
#if defined(__GNUC__)
#define USSA76_DD_INLINE __attribute__((always_inline))
#else
#define USSA76_DD_INLINE
#endif

namespace ussa76::detail {

struct DoubleDouble {
  double hi;
  double lo;
};

// a + b exactly, in any order of magnitude (Knuth's two-sum).
USSA76_DD_INLINE constexpr DoubleDouble two_sum(double a, double b) noexcept {
  const double s = a + b;
  const double b_part = s - a;
  return {s, (a - (s - b_part)) + (b - b_part)};
}

// a + b exactly where |a| >= |b| or a = 0 (Dekker's fast two-sum).
USSA76_DD_INLINE constexpr DoubleDouble fast_two_sum(double a, double b) noexcept {
  const double s = a + b;
  return {s, b - (s - a)};
}

// a split into two halves of 26 bits each, so that products of halves are exact.
USSA76_DD_INLINE constexpr DoubleDouble split(double a) noexcept {
  const double c = 134217729.0 * a;  // 2^27 + 1
  const double hi = c - (c - a);
  return {hi, a - hi};
}

// a·b exactly (Dekker's product), for |a·b| well inside the double range.
USSA76_DD_INLINE constexpr DoubleDouble two_product(double a, double b) noexcept {
  const double p = a * b;
  const DoubleDouble x = split(a);
  const DoubleDouble y = split(b);
  return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

constexpr DoubleDouble add(DoubleDouble a, DoubleDouble b) noexcept {
  DoubleDouble s = two_sum(a.hi, b.hi);
  const DoubleDouble t = two_sum(a.lo, b.lo);
  s = fast_two_sum(s.hi, s.lo + t.hi);
  return fast_two_sum(s.hi, s.lo + t.lo);
}

constexpr DoubleDouble negate(DoubleDouble a) noexcept { return {-a.hi, -a.lo}; }

constexpr DoubleDouble multiply(DoubleDouble a, DoubleDouble b) noexcept {
  DoubleDouble p = two_product(a.hi, b.hi);
  return fast_two_sum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

// a/b by long division: three quotient digits, each from the remainder.
constexpr DoubleDouble divide(DoubleDouble a, DoubleDouble b) noexcept {
  const double q1 = a.hi / b.hi;
  DoubleDouble r = add(a, negate(multiply(b, {q1, 0.0})));
  const double q2 = r.hi / b.hi;
  r = add(r, negate(multiply(b, {q2, 0.0})));
  const double q3 = r.hi / b.hi;
  return add(fast_two_sum(q1, q2), {q3, 0.0});
}

// ln 2 to 106 bits: the double nearest it and the double nearest the rest.
constexpr DoubleDouble ln2 = {0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56};

}  // namespace ussa76::detail

#endif  // USSA76_DOUBLE_DOUBLE_H
