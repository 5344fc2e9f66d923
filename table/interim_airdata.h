// Stand-ins for the air-data relations atmtable uses, until the airdata
// library provides them (airdata.h declares them: humid_air_density,
// airspeeds, pressure_altitude, density_altitude). Written from the same
// relations, with the same statuses; to be replaced by the library's calls.
#ifndef TABLE_INTERIM_AIRDATA_H
#define TABLE_INTERIM_AIRDATA_H

#include "airdata/airdata.h"

namespace atmtable::interim {

// Dry-air density from pressure and the virtual temperature of moist air
// with dew point `dew_point` (K); invalid_input for a dew point above T.
airdata::Value humid_air_density(double pressure, double temperature, double dew_point) noexcept;

// The four airspeeds and the two pressures at p (Pa) and T (K).
airdata::Airspeeds airspeeds(airdata::Speed given, double speed, double pressure,
                             double temperature) noexcept;

// The geopotential altitude (m') where the standard's pressure is p.
airdata::Value pressure_altitude(double pressure) noexcept;

// The geopotential altitude (m') where the standard's density is rho, below
// 86 km.
airdata::Value density_altitude(double density) noexcept;

}  // namespace atmtable::interim

#endif  // TABLE_INTERIM_AIRDATA_H
