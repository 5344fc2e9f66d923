// Prints the pressure at FL350, the true airspeed of 250 kt CAS at FL100 on
// a standard day and 29.92 inHg in hPa, in the units table's units: the
// installed header and libraries are all it needs.
#include <cstdio>

#include "airdata/airdata.h"

int main() {
  const airdata::Unit& kt = *airdata::find_unit("kt").unit;
  const airdata::Unit& fl = *airdata::find_unit("FL").unit;
  const airdata::Value p = airdata::standard_pressure(airdata::to_si(fl, 350.0));
  const airdata::Airspeeds a = airdata::airspeeds_at_pressure_altitude(
      airdata::Speed::cas, airdata::to_si(kt, 250.0), airdata::to_si(fl, 100.0), 0.0);
  const airdata::Conversion hpa = airdata::convert(29.92, "inHg", "hPa");
  if (p.status != airdata::Status::ok || a.status != airdata::Status::ok ||
      hpa.status != airdata::UnitStatus::ok) {
    return 1;
  }
  std::printf("FL350: %.2f hPa\n", p.value / 100.0);
  std::printf("250 kt CAS at FL100: %.1f kt TAS\n", airdata::from_si(kt, a.tas));
  std::printf("29.92 inHg = %.2f hPa\n", hpa.value);
  return 0;
}
