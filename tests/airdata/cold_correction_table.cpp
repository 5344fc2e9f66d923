// Prints the README's table of ICAO's cold-temperature correction against
// the exact answer on a day of the same deviation at every altitude, for a
// few aerodrome temperatures, elevations and heights (altimeter on the
// aerodrome's QNH, here the standard's 1013.25 hPa). Run by the tests,
// which require the README to hold what it prints.
#include <cstdio>

#include "airdata/day_altimetry.h"
#include "ussa76/day.h"

int main() {
  std::printf("| aerodrome | temperature | height above | ICAO correction | exact | ICAO - exact |\n");
  std::printf("|---:|---:|---:|---:|---:|---:|\n");
  constexpr double setting = 101325.0;
  for (double elevation : {0.0, 1500.0}) {
    for (double celsius : {-10.0, -30.0, -50.0}) {
      const double temperature = celsius + 273.15;
      const double deviation = temperature - (288.15 - 0.0065 * elevation);
      const ussa76::Day day = ussa76::Day::offset(deviation);
      for (double height : {300.0, 1000.0, 3000.0}) {
        const airdata::Value icao =
            airdata::cold_temperature_correction(height, temperature, elevation);
        const airdata::Value truth =
            airdata::true_altitude(day, elevation + height, setting, elevation);
        if (icao.status != airdata::Status::ok || truth.status != airdata::Status::ok) return 1;
        const double exact = elevation + height - truth.value;
        std::printf("| %.0f m' | %.0f °C | %.0f m | %.1f m | %.1f m | %+.2f m |\n", elevation,
                    celsius, height, icao.value, exact, icao.value - exact);
      }
    }
  }
  return 0;
}
