// The altimeter on a day that is not standard.
//
// An altimeter is calibrated to the standard: set to S it reads
// h_i = H_p(p) - H_p(S) at static pressure p. A station at elevation E
// whose setting is S has the pressure p_s = p_std(E + H_p(S)) (what the
// setting means). On a day whose temperatures differ from the standard's,
// the pressure an indication means, p_std(h_i + H_p(S)), lies at another
// height: the true altitude, where the day's temperatures carry the
// station's pressure p_s up (or down) to it by the hydrostatic equation.
// On a cold day the air is denser, the pressures lie closer together and
// the aircraft is lower than it reads: by about 3.5 % of its height above
// the station per 10 K below the standard.
//
// Altitudes here are geopotential metres (m'), as altimetry's are; pure,
// noexcept, allocation-free and safe from any number of threads.
#ifndef AIRDATA_DAY_ALTIMETRY_H
#define AIRDATA_DAY_ALTIMETRY_H

#include "airdata/airdata.h"
#include "airdata/day_profile.h"  // the headings of a profile's columns
#include "ussa76/day.h"

namespace airdata {

// True altitude of an indicated altitude on a day.
//   Given:    day; indicated_altitude  h_i, m'; altimeter_setting  S, Pa;
//             station_elevation  E, m'
//   Returned: status  invalid_input for a day not built; the setting's (as
//                     every static pressure); not_a_number for a NaN
//                     altitude or elevation; out_of_range when E + H_p(S)
//                     or h_i + H_p(S) leaves the standard's range, or the
//                     day does not reach the station or the answer
//             value   the geopotential altitude (m') where the day's
//                     column, pinned at p(E) = p_s, has p_std(h_i + H_p(S))
Value true_altitude(const ussa76::Day& day, double indicated_altitude, double altimeter_setting,
                    double station_elevation) noexcept;

// Its inverse: what the altimeter set to S reads at a true altitude.
//   Given:    day; true_altitude  H, m'; altimeter_setting  S, Pa;
//             station_elevation  E, m'
//   Returned: status  as true_altitude, the altitude H outside the day
//                     being out_of_range
//             value   h_i = H_p(p(H)) - H_p(S), m'
Value indicated_altitude(const ussa76::Day& day, double true_altitude, double altimeter_setting,
                         double station_elevation) noexcept;

// ICAO's cold-temperature correction (Doc 8168, PANS-OPS, Volume I: the
// correction of heights for temperature, its more accurate equation):
//   correction = (-dT/L0)·ln(1 + L0·h/(T0 + L0·h_aero)),
// with h the height above the aerodrome the altimeter shows (pressure),
// h_aero the aerodrome's elevation, dT = t_aero - T_std(h_aero) the
// aerodrome temperature's deviation from the standard, L0 = -0.0065 K/m
// and T0 = 288.15 K. It assumes the standard lapse from the aerodrome's
// temperature up, at a constant deviation in pressure altitude, and is
// exact for that column. The aircraft's height is then h - correction
// (positive on a cold day: it is lower than it reads). Against
// true_altitude on Day::offset(dT), the same deviation at each geopotential
// altitude, whose air at a given pressure lies lower and is warmer, ICAO's
// correction is larger by about 1 % per 1000 m of height (the README's
// table): the safer side.
//   Given:    height_above_aerodrome  h, m'; aerodrome_temperature  t, K;
//             aerodrome_elevation  h_aero, m'
//   Returned: status  not_a_number for NaN; the temperature's, as every
//                     temperature; out_of_range for a negative height or
//                     one that with the elevation leaves the troposphere
//                     (-5003.94 m' to 11000 m'), where the lapse holds
//             value   the correction, m'
Value cold_temperature_correction(double height_above_aerodrome, double aerodrome_temperature,
                                  double aerodrome_elevation) noexcept;

// An aerodrome's temperature as the deviation from the standard that the
// correction above takes: dT = t_aero - (T0 + L0·h_aero), the standard's
// temperature at the aerodrome's elevation. Day::offset(dT) is then the day
// of that deviation at every altitude, on which true_altitude gives the
// exact answer that the correction approximates (atmtable's --offset dT
// with --qnh and --elevation).
//   Given:    aerodrome_temperature  t, K; aerodrome_elevation  h_aero, m'
//   Returned: status  not_a_number for NaN; the temperature's, as every
//                     temperature; out_of_range for an elevation outside
//                     the troposphere (-5003.94 m' to 11000 m')
//             value   the deviation dT, K
Value aerodrome_deviation(double aerodrome_temperature, double aerodrome_elevation) noexcept;

}  // namespace airdata

#endif  // AIRDATA_DAY_ALTIMETRY_H
