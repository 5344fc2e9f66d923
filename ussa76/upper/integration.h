// The standard's integration of the upper atmosphere: classical fourth-order
// Runge-Kutta with fixed steps, split at every change of formula. Used by
// the straightforward evaluation and, once, to make the tables of the fast
// one. Internal to the library.
#ifndef USSA76_UPPER_INTEGRATION_H
#define USSA76_UPPER_INTEGRATION_H

#include "ussa76/upper/air.h"
#include "ussa76/upper/integrands.h"

namespace ussa76::detail::upper {

// The range of step_scale integrate_upper_air accepts: from 1/1024 of the
// standard's steps (about 2 million steps to 1000 km, still bounded) to 4
// times them (coarse enough to see the error grow as h^4).
constexpr double min_step_scale = 1.0 / 1024.0;
constexpr double max_step_scale = 4.0;

// Integrates y from geometric altitude `from` to `to` (m, from <= to, both
// within 86..1000 km), splitting at the standard's segment boundaries and
// taking in each segment equal steps of at most its step times step_scale.
void integrate_between(Integrals& y, double from, double to,
                       double step_scale, double t11) noexcept;

// The upper atmosphere at geometric altitude z (m, 86..1000 km), integrated
// from 86 km on every call with the standard's step sizes multiplied by
// step_scale (1 = the standard's, 0.5 = halved); unavailable_air for z
// outside that range or a step_scale outside min_step_scale..max_step_scale,
// NaN included. The reference for tests and the baseline for benchmarks.
UpperAir integrate_upper_air(double z, double step_scale = 1.0) noexcept;

}  // namespace ussa76::detail::upper

#endif  // USSA76_UPPER_INTEGRATION_H
