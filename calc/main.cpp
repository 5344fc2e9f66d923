// atmcalc: one altitude in, one standard-atmosphere report out.
//
// The run goes straight through once: screen set-up, banner, altitude entry,
// report. Arguments and the environment are not looked at.
//
// A failure is never reported as success: when the altitude cannot be read
// (a read error, not the end of input) no report is printed, and when the
// output does not all reach standard output, the run says so on standard
// error, in one line each, and ends with status 1.
#include "calc/report.h"
#include "calc/scrinit.h"
#include "console/print.h"
#include "valueio/valueio.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The altitude in feet for the whole run; vin always stores into it (the
// typed value or the default) before the report reads it.
double altitude = 0.0;

// One line "atmcalc: what: why" on standard error; without the cause when
// errno gave none.
void complain(const char* what, int cause) {
  if (cause != 0) {
    std::fprintf(stderr, "atmcalc: %s: %s\n", what, std::strerror(cause));
  } else {
    std::fprintf(stderr, "atmcalc: %s\n", what);
  }
}

// Hands the rest of the output over and tells whether all of it, from the
// start, reached standard output. The stream's error indicator keeps any
// earlier failure; the final flush, which carries the report, gives the
// cause.
bool output_complete() {
  errno = 0;
  const bool flushed = std::fflush(stdout) == 0;
  if (flushed && !std::ferror(stdout)) return true;
  complain("write error", flushed ? 0 : errno);
  return false;
}

}  // namespace

int main() {
  calc::scrinit();
  console::put_line("ATMOSPHERIC COMPUTATIONS (valid 0 to 86 km)");
  console::put_line("1 km = 3280.84 ft");
  errno = 0;
  valueio::vin("Altitude", &altitude, "lf", 1000.0, "ft");
  // vin took a read error for an empty line and stored the default; the
  // stream's error indicator tells it from a real empty line or the end of
  // input, and errno still holds the read's cause.
  if (std::ferror(stdin)) {
    complain("read error", errno);
    output_complete();
    std::exit(EXIT_FAILURE);
  }
  calc::report(altitude);
  std::exit(output_complete() ? EXIT_SUCCESS : EXIT_FAILURE);
}
