// The U.S. Standard Atmosphere 1976 up to 84.852 km geopotential altitude,
// as seven layers of linear temperature against geopotential altitude.
#ifndef CALC_ATMOS_H
#define CALC_ATMOS_H

namespace calc {

// The ratios to sea level left by the last call of atmos.
extern double theta;  // temperature
extern double delta;  // pressure
extern double sigma;  // density

// Sets theta, delta and sigma for the geometric altitude z in kilometres.
void atmos(double z);

}  // namespace calc

#endif  // CALC_ATMOS_H
