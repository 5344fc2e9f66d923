// Asks for an altitude, shows it back and shows one fixed value: the
// installed header and library are all it needs.
#include "valueio/valueio.h"

int main() {
  double altitude = 0.0;
  valueio::vin("Altitude", &altitude, "lf", 1000.0, "ft");
  valueio::vpr("Altitude", &altitude, "lf\n");
  const double total = 1234.5;
  valueio::vpr("Total", &total, "%.2lf\n");
  return valueio::cf("lf") == 9 ? 0 : 1;
}
