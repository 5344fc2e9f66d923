/*
 * Queries an atmosphere model by metres, by pressure and by feet, printing each answer.
 */
#include <cstdio>
#include "ussa76/ussa76.h"

int main() {
  const ussa76::State s = ussa76::at_geometric(11000.0);  // metres
  if (s.status != ussa76::Status::ok) return 1;            // out_of_range, not_a_number, ...
  std::printf("%.2f K %.1f Pa\n", s.temperature, s.pressure);
  // The pressure goes in as pascals: 500 hPa * 100 = 50000.
  std::printf("500 hPa at %.1f m\n", ussa76::from_pressure(50000.0).geometric_altitude);
  std::printf("%.6f slug/ft^3 at 5000 ft, ISA+15\n",
              ussa76::to_us_customary(ussa76::at_geometric_feet(5000.0, 15.0)).density);
}
