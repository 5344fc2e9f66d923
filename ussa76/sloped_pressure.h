// A sloped layer's pressure, P_b·(TM_b/TM)^(G/L_b), as P_i·(1 + r)^-y from
// the table of P_i (sloped_pressure_table.h): one table entry and a
// polynomial, no logarithm and no exponential, so that its chain of
// dependent operations is about half pow's. Shared by the single call
// (lower_atmosphere.cpp) and the batch path (batch.cpp), so that both give
// the same bits; without branches, so that the batch's loops vectorise.
//
// Error (tests/elementary/lower_pressure_mpfr_test.cpp): r is exact before
// it is rounded to q, whose error the first term turns into |y·r|·2^-53
// (below 0.04 of a unit in the last place); the series' terms
// past the first are below 0.0008 and carry relative errors near 2^-52, the
// ninth, left out, is below 1.1·10^-18; and the result is P_hi + (P_hi·t +
// P_lo) rounded once: within 0.5 of a unit in the last place, and a few
// hundredths more from t (|t| <= 0.04) and its product with P_hi.
#ifndef USSA76_SLOPED_PRESSURE_H
#define USSA76_SLOPED_PRESSURE_H

#include <cstdint>

#include "ussa76/elementary.h"
#include "ussa76/sloped_pressure_table.h"

namespace ussa76::detail {

// For sloped layer b and TM within its range. Elsewhere (an isothermal
// layer's b, a TM beyond the layer) the result is a finite value that means
// nothing, for callers that compute every layer's formula and keep one.
USSA76_ELEMENTARY_INLINE double sloped_pressure(std::uint64_t b, double tm) noexcept {
  using elementary::bits_of;
  using elementary::from_bits;
  const std::uint64_t t_bits = bits_of(tm);
  std::uint64_t k = ((t_bits - sloped::origin) >> sloped::interval_shift) + sloped::index.shift[b];
  k = k < sloped::index.low[b] ? sloped::index.low[b] : k;
  k = k > sloped::index.high[b] ? sloped::index.high[b] : k;
  const sloped::Entry& e = sloped::table.entry[k];
  // 1 + r = TM·c_i/256 exactly, as r_hi + r_lo: TM·c_i/256 rounded would
  // leave r off by 2^-53, which the series multiplies by y, up to 34. TM's
  // head, TM rounded to 20 bits after its leading one (on its bits, ties
  // up), times c_i's 13 bits is exact and within 2^-8 of 1; TM less its
  // head (at most 33 bits) times c_i is exact too. Their sum q, rounded, is
  // off by a part in 2^53 of r itself, which the series can take.
  const double head = from_bits((t_bits + (std::uint64_t{1} << 31)) & elementary::log_head_mask);
  const double r_hi = head * e.reciprocal - 1.0;
  const double r_lo = (tm - head) * e.reciprocal;
  const double q = r_hi + r_lo;
  const double q2 = q * q;
  const double q4 = q2 * q2;
  const auto& c = sloped::coefficients.c;
  // The terms from the second on, by Estrin's scheme.
  const double beyond = ((c[1][b] + c[2][b] * q) + q2 * (c[3][b] + c[4][b] * q)) +
                        q4 * ((c[5][b] + c[6][b] * q) + q2 * c[7][b]);
  const double t = c[0][b] * q + q2 * beyond;
  return e.hi + (e.hi * t + e.lo);
}

}  // namespace ussa76::detail

#endif  // USSA76_SLOPED_PRESSURE_H
