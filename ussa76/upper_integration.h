// The standard's integration of the upper atmosphere: classical fourth-order
// Runge-Kutta with fixed steps, split at every change of formula. Used by
// the straightforward evaluation and, once, to make the tables of the fast
// one. Internal to the library.
#ifndef USSA76_UPPER_INTEGRATION_H
#define USSA76_UPPER_INTEGRATION_H

#include "ussa76/upper_integrands.h"

namespace ussa76::detail {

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

}  // namespace ussa76::detail

#endif  // USSA76_UPPER_INTEGRATION_H
