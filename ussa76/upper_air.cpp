// Placeholder until the integration lands.
#include "ussa76/upper_air.h"

#include <limits>

namespace ussa76::detail {

namespace {
// Sets the temperature and all six number densities to quiet NaN, which then spreads through the
// sums in upper_totals to every total.
UpperAir not_yet() noexcept {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  return UpperAir{nan, {nan, nan, nan, nan, nan, nan}};
}
}  // namespace

UpperAir upper_air(double) noexcept { return not_yet(); }
UpperAir integrate_upper_air(double, double) noexcept { return not_yet(); }

}  // namespace ussa76::detail
