// Prints the standard's sea-level pressure and the pressure altitude of
// 50000 Pa: the installed header and library are all it needs.
#include <cstdio>

#include "ussa76/ussa76.h"

int main() {
  const ussa76::State sea = ussa76::at_geometric(0.0);
  const ussa76::State half = ussa76::from_pressure(50000.0);
  if (sea.status != ussa76::Status::ok || half.status != ussa76::Status::ok) return 1;
  std::printf("p = %.0f Pa, T = %.2f K\n", sea.pressure, sea.temperature);
  std::printf("50000 Pa at %.1f m\n", half.geometric_altitude);
  return 0;
}
