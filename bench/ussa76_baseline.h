// Straightforward evaluations of the standard, the baselines the library's
// speed is measured against: the same equations worked out from scratch on
// every call.
#ifndef BENCH_USSA76_BASELINE_H
#define BENCH_USSA76_BASELINE_H

#include "ussa76/ussa76.h"

namespace bench {

// The lower atmosphere at geometric z (-5..86 km), walking the layers up
// from sea level to find the base pressure on every call.
ussa76::State lower_walking_the_layers(double z);

// The library's own lower-atmosphere call at geometric z (-5..86 km), the
// same formulas operation for operation, with the C library's exp and pow
// in place of the library's own: what the call cost when it used them.
ussa76::State lower_with_system_functions(double z);

// The upper atmosphere at geometric z (86..1000 km), integrating from 86 km
// on every call with the standard's step sizes.
ussa76::State upper_integrating(double z);

}  // namespace bench

#endif  // BENCH_USSA76_BASELINE_H
