// Four questions pilots ask, in the units they ask them in.
#include <cstdio>

#include "airdata/airdata.h"

int main() {
  const airdata::Unit& ft = *airdata::find_unit("ft").unit;
  const airdata::Unit& hpa = *airdata::find_unit("hPa").unit;
  const airdata::Unit& kt = *airdata::find_unit("kt").unit;
  const airdata::Unit& celsius = *airdata::find_unit("°C").unit;
  const airdata::Unit& fl = *airdata::find_unit("FL").unit;

  // The altimeter reads 2000 ft with 1030 hPa set: what is the pressure altitude?
  const airdata::Value pa =
      airdata::pressure_altitude_from_indicated(airdata::to_si(ft, 2000), airdata::to_si(hpa, 1030));

  // An airfield at 5000 ft, QNH 1020 hPa, 35 °C with a 20 °C dew point: density altitude?
  const airdata::Value field =
      airdata::pressure_altitude_from_indicated(airdata::to_si(ft, 5000), airdata::to_si(hpa, 1020));
  const airdata::Value p = airdata::standard_pressure(field.value);
  const airdata::Value rho = airdata::humid_air_density(p.value, airdata::to_si(celsius, 35),
                                                        airdata::to_si(celsius, 20));
  const airdata::Value da = airdata::density_altitude(rho.value);

  // 250 kt calibrated at FL100 on a day 20 °C above standard: true airspeed and Mach?
  const airdata::Airspeeds hot = airdata::airspeeds_at_pressure_altitude(
      airdata::Speed::cas, airdata::to_si(kt, 250), airdata::to_si(fl, 100), 20.0);

  // Mach 0.8 at FL350: calibrated airspeed?
  const airdata::Airspeeds cruise = airdata::airspeeds_at_pressure_altitude(
      airdata::Speed::mach, 0.8, airdata::to_si(fl, 350), 0.0);

  if (pa.status != airdata::Status::ok || da.status != airdata::Status::ok ||
      hot.status != airdata::Status::ok || cruise.status != airdata::Status::ok) {
    return 1;
  }
  std::printf("2000 ft on 1030 hPa: pressure altitude %.0f ft\n", airdata::from_si(ft, pa.value));
  std::printf("5000 ft, QNH 1020 hPa, 35 °C, dew point 20 °C: density altitude %.0f ft\n",
              airdata::from_si(ft, da.value));
  std::printf("250 kt CAS at FL100, ISA+20: %.1f kt TAS, Mach %.3f\n", airdata::from_si(kt, hot.tas),
              hot.mach);
  std::printf("Mach 0.80 at FL350: %.1f kt CAS, %.1f kt TAS\n", airdata::from_si(kt, cruise.cas),
              airdata::from_si(kt, cruise.tas));
  return 0;
}
