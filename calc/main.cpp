// atmcalc: one altitude in, one standard-atmosphere report out.
//
// The run goes straight through once: screen set-up, banner, altitude entry,
// report. Arguments and the environment are not looked at.
#include "calc/report.h"
#include "calc/scrinit.h"
#include "console/print.h"
#include "valueio/valueio.h"

#include <cstdlib>

namespace {

// The altitude in feet for the whole run; vin always stores into it (the
// typed value or the default) before the report reads it.
double altitude = 0.0;

}  // namespace

int main() {
  calc::scrinit();
  console::put_line("ATMOSPHERIC COMPUTATIONS (valid 0 to 86 km)");
  console::put_line("1 km = 3280.84 ft");
  valueio::vin("Altitude", &altitude, "lf", 1000.0, "ft");
  calc::report(altitude);
  console::flush();
  std::exit(EXIT_SUCCESS);
}
