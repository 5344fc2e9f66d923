// Every bad input gets its status, with every value NaN: negative or NaN
// speeds, temperatures at or below zero, pressures at or below zero or
// beyond the standard below 86 km, a dew point above the temperature, a Mach
// beyond the limit; and the order in which the checks come.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "airdata/airdata.h"
#include "allocation_count.h"
#include "support.h"

namespace {

using airdata::Airspeeds;
using airdata::Speed;
using airdata::Status;
using airdata::Value;

// Used only as an input. The results are tested with std::isnan, because a NaN compares unequal
// even to itself and an equality check could never succeed.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
// An infinity is not handled as a NaN. For a pressure or a speed the table expects out_of_range
// for +inf and invalid_input for -inf, which is below zero like -1. An altitude may be negative,
// so standard_temperature(-inf) is expected to be out_of_range instead.
constexpr double inf = std::numeric_limits<double>::infinity();

// The common form to which both result types are reduced, so that one table and one loop can check
// functions returning a Value and functions returning Airspeeds.
struct Outcome {
  Status status;
  // True only if no number at all came back: the single value of a Value, or all six fields of an
  // Airspeeds.
  bool all_nan;
};
// The overload is chosen by the return type of the library call, so a row just wraps its call in
// of() whichever result it gives.
Outcome of(const Value& v) { return {v.status, std::isnan(v.value)}; }
// The fields are listed by hand. A number added to Airspeeds has to be added here too, or a bad
// input could leave it finite without failing any row.
Outcome of(const Airspeeds& a) {
  const bool all = std::isnan(a.cas) && std::isnan(a.eas) && std::isnan(a.tas) && std::isnan(a.mach) &&
                   std::isnan(a.impact_pressure) && std::isnan(a.dynamic_pressure);
  return {a.status, all};
}

// One bad call and what it must give. The call is stored, not made, while the table is built, so
// each test decides when the library runs, and NoCallAllocates can go through the same rows again.
struct Case {
  const char* what;
  // Never ok in this table: the loop over the rows demands NaN of each one, so an accepted input
  // belongs in a test of its own.
  Status expected;
  // A plain function pointer, which a lambda converts to only if it captures nothing. The rows can
  // still use nan, inf and bad_speed because these stand at namespace scope. It also keeps the
  // table free of wrappers that might allocate during the counted run.
  Outcome (*call)();
};

// Well outside the enumeration. One row also casts 4, the first value after mach, which a bound
// wrong by one would let through.
const Speed bad_speed = static_cast<Speed>(7);

const Case cases[] = {
    // Static pressures, alike in every function that takes one.
    {"pressure altitude of NaN", Status::not_a_number, [] { return of(airdata::pressure_altitude(nan)); }},
    {"pressure altitude of 0 Pa", Status::invalid_input, [] { return of(airdata::pressure_altitude(0.0)); }},
    {"pressure altitude of -1 Pa", Status::invalid_input, [] { return of(airdata::pressure_altitude(-1.0)); }},
    {"pressure altitude of -inf", Status::invalid_input, [] { return of(airdata::pressure_altitude(-inf)); }},
    {"pressure altitude of +inf", Status::out_of_range, [] { return of(airdata::pressure_altitude(inf)); }},
    {"pressure above -5 km's", Status::out_of_range, [] { return of(airdata::pressure_altitude(2e5)); }},
    {"pressure below 86 km's", Status::out_of_range, [] { return of(airdata::pressure_altitude(0.3)); }},
    {"density of air at 0 Pa", Status::invalid_input, [] { return of(airdata::air_density(0.0, 288.15)); }},
    {"density of air at 1e6 Pa", Status::out_of_range, [] { return of(airdata::air_density(1e6, 288.15)); }},
    {"airspeeds at 0.1 Pa", Status::out_of_range,
     [] { return of(airdata::airspeeds(Speed::tas, 10.0, 0.1, 200.0)); }},
    {"airspeeds at NaN Pa", Status::not_a_number,
     [] { return of(airdata::airspeeds(Speed::tas, 10.0, nan, 200.0)); }},
    {"airspeeds at -5 Pa", Status::invalid_input,
     [] { return of(airdata::airspeeds(Speed::tas, 10.0, -5.0, 200.0)); }},
    // Temperatures.
    {"density at 0 K", Status::invalid_input, [] { return of(airdata::air_density(101325.0, 0.0)); }},
    {"density at -10 K", Status::invalid_input, [] { return of(airdata::air_density(101325.0, -10.0)); }},
    {"density at NaN K", Status::not_a_number, [] { return of(airdata::air_density(101325.0, nan)); }},
    {"density at +inf K", Status::out_of_range, [] { return of(airdata::air_density(101325.0, inf)); }},
    {"density at a subnormal temperature", Status::out_of_range,
     [] { return of(airdata::air_density(1000.0, 1.3668513909869968e-312)); }},
    {"density just below min_temperature", Status::out_of_range,
     [] { return of(airdata::air_density(1000.0, std::nextafter(airdata::min_temperature, 0.0))); }},
    {"airspeeds above max_temperature", Status::out_of_range,
     [] { return of(airdata::airspeeds(Speed::mach, 0.5, 1000.0, 1e308)); }},
    {"airspeeds at 0 K", Status::invalid_input,
     [] { return of(airdata::airspeeds(Speed::cas, 50.0, 101325.0, 0.0)); }},
    {"airspeeds at -0 K", Status::invalid_input,
     [] { return of(airdata::airspeeds(Speed::cas, 50.0, 101325.0, -0.0)); }},
    // Dew points.
    {"dew point above the temperature", Status::invalid_input,
     [] { return of(airdata::humid_air_density(101325.0, 290.0, 290.5)); }},
    {"dew point NaN", Status::not_a_number, [] { return of(airdata::humid_air_density(101325.0, 290.0, nan)); }},
    {"dew point 0 K", Status::invalid_input, [] { return of(airdata::humid_air_density(101325.0, 290.0, 0.0)); }},
    {"vapour pressure beyond the air's", Status::invalid_input,
     [] { return of(airdata::humid_air_density(1000.0, 300.0, 300.0)); }},
    {"pressure checked before the dew point", Status::invalid_input,
     [] { return of(airdata::humid_air_density(-1.0, 290.0, nan)); }},
    // Speeds.
    {"negative speed", Status::invalid_input, [] { return of(airdata::airspeeds(Speed::cas, -1.0, 101325.0, 288.15)); }},
    {"negative Mach", Status::invalid_input, [] { return of(airdata::airspeeds(Speed::mach, -0.1, 101325.0, 288.15)); }},
    {"NaN speed", Status::not_a_number, [] { return of(airdata::airspeeds(Speed::tas, nan, 101325.0, 288.15)); }},
    {"infinite speed", Status::out_of_range, [] { return of(airdata::airspeeds(Speed::eas, inf, 101325.0, 288.15)); }},
    {"-inf speed", Status::invalid_input, [] { return of(airdata::airspeeds(Speed::eas, -inf, 101325.0, 288.15)); }},
    {"Mach beyond the limit", Status::out_of_range, [] { return of(airdata::airspeeds(Speed::mach, 5.5, 30000.0, 230.0)); }},
    {"CAS whose Mach squared times 7 overflows", Status::out_of_range,
     [] { return of(airdata::airspeeds(Speed::cas, 1.7868522779135304e156, 150000.0, 300.0)); }},
    {"huge CAS", Status::out_of_range, [] { return of(airdata::airspeeds(Speed::cas, 1e300, 30000.0, 230.0)); }},
    {"CAS of Mach 6 at 80 km", Status::out_of_range,
     [] { return of(airdata::airspeeds_at_geometric(Speed::cas, 100.0, 80000.0, 0.0)); }},
    {"unknown Speed", Status::invalid_input, [] { return of(airdata::airspeeds(bad_speed, 1.0, 101325.0, 288.15)); }},
    {"the Speed just past mach", Status::invalid_input,
     [] { return of(airdata::airspeeds(static_cast<Speed>(4), 1.0, 101325.0, 288.15)); }},
    {"unknown Speed before a NaN pressure", Status::invalid_input,
     [] { return of(airdata::airspeeds(bad_speed, 1.0, nan, 288.15)); }},
    {"unknown Speed at a pressure altitude", Status::invalid_input,
     [] { return of(airdata::airspeeds_at_pressure_altitude(bad_speed, 1.0, 1000.0, 0.0)); }},
    {"unknown Speed at a geometric altitude", Status::invalid_input,
     [] { return of(airdata::airspeeds_at_geometric(bad_speed, 1.0, 1000.0, 0.0)); }},
    {"unknown Speed at a geometric altitude before a NaN one", Status::invalid_input,
     [] { return of(airdata::airspeeds_at_geometric(bad_speed, 1.0, nan, 0.0)); }},
    {"pressure before a NaN speed", Status::out_of_range,
     [] { return of(airdata::airspeeds(Speed::tas, nan, 1e7, 288.15)); }},
    // Altitudes and offsets of the convenience forms.
    {"pressure altitude NaN", Status::not_a_number,
     [] { return of(airdata::airspeeds_at_pressure_altitude(Speed::cas, 50.0, nan, 0.0)); }},
    {"pressure altitude above 86 km", Status::out_of_range,
     [] { return of(airdata::airspeeds_at_pressure_altitude(Speed::cas, 50.0, 85000.0, 0.0)); }},
    {"pressure altitude below -5 km", Status::out_of_range,
     [] { return of(airdata::airspeeds_at_pressure_altitude(Speed::cas, 50.0, -5004.0, 0.0)); }},
    {"offset NaN", Status::not_a_number,
     [] { return of(airdata::airspeeds_at_pressure_altitude(Speed::cas, 50.0, 1000.0, nan)); }},
    {"offset beyond 1000 K", Status::invalid_input,
     [] { return of(airdata::airspeeds_at_pressure_altitude(Speed::cas, 50.0, 1000.0, 1001.0)); }},
    {"offset to 0 K", Status::invalid_input,
     [] { return of(airdata::airspeeds_at_pressure_altitude(Speed::cas, 50.0, 11000.0, -216.65)); }},
    {"offset to 0.5 K", Status::out_of_range,
     [] { return of(airdata::airspeeds_at_pressure_altitude(Speed::cas, 50.0, 11000.0, -216.15)); }},
    {"offset before a negative speed", Status::invalid_input,
     [] { return of(airdata::airspeeds_at_pressure_altitude(Speed::cas, -50.0, 11000.0, 0.0)); }},
    {"geometric altitude NaN", Status::not_a_number,
     [] { return of(airdata::airspeeds_at_geometric(Speed::tas, 50.0, nan, 0.0)); }},
    {"geometric altitude 86 km", Status::out_of_range,
     [] { return of(airdata::airspeeds_at_geometric(Speed::tas, 50.0, 86000.0, 0.0)); }},
    {"geometric altitude below -5 km", Status::out_of_range,
     [] { return of(airdata::airspeeds_at_geometric(Speed::tas, 50.0, -5000.5, 0.0)); }},
    {"geometric offset to 0 K", Status::invalid_input,
     [] { return of(airdata::airspeeds_at_geometric(Speed::tas, 50.0, 0.0, -288.15)); }},
    {"geometric offset to 0.5 K", Status::out_of_range,
     [] { return of(airdata::airspeeds_at_geometric(Speed::tas, 50.0, 0.0, -287.65)); }},
    {"geometric offset +inf", Status::invalid_input,
     [] { return of(airdata::airspeeds_at_geometric(Speed::tas, 50.0, 0.0, inf)); }},
    {"geometric NaN offset", Status::not_a_number,
     [] { return of(airdata::airspeeds_at_geometric(Speed::tas, 50.0, 0.0, nan)); }},
    // Altimetry's own.
    {"standard pressure NaN", Status::not_a_number, [] { return of(airdata::standard_pressure(nan)); }},
    {"standard pressure at 90 km'", Status::out_of_range, [] { return of(airdata::standard_pressure(90000.0)); }},
    {"standard temperature at -inf", Status::out_of_range, [] { return of(airdata::standard_temperature(-inf)); }},
    {"QNH at a NaN elevation", Status::not_a_number, [] { return of(airdata::altimeter_setting(95000.0, nan)); }},
    {"QNH beyond the range", Status::out_of_range, [] { return of(airdata::altimeter_setting(95000.0, -90000.0)); }},
    {"QNH of a bad pressure", Status::invalid_input, [] { return of(airdata::altimeter_setting(0.0, 100.0)); }},
    {"indicated with a bad setting", Status::out_of_range, [] { return of(airdata::indicated_altitude(95000.0, 1e6)); }},
    {"indicated at NaN", Status::not_a_number, [] { return of(airdata::indicated_altitude(nan, 101325.0)); }},
    {"from indicated, NaN", Status::not_a_number,
     [] { return of(airdata::pressure_altitude_from_indicated(nan, 101325.0)); }},
    {"from indicated, beyond 86 km", Status::out_of_range,
     [] { return of(airdata::pressure_altitude_from_indicated(1e5, 101325.0)); }},
    {"from indicated, setting 0", Status::invalid_input,
     [] { return of(airdata::pressure_altitude_from_indicated(100.0, 0.0)); }},
    // Density altitude.
    {"density altitude of NaN", Status::not_a_number, [] { return of(airdata::density_altitude(nan)); }},
    {"density altitude of 0", Status::invalid_input, [] { return of(airdata::density_altitude(0.0)); }},
    {"density altitude of -1", Status::invalid_input, [] { return of(airdata::density_altitude(-1.0)); }},
    {"density altitude of 3 kg/m^3", Status::out_of_range, [] { return of(airdata::density_altitude(3.0)); }},
    {"density altitude of 1e-8", Status::out_of_range, [] { return of(airdata::density_altitude(1e-8)); }},
};

TEST(AirdataStatus, EveryBadInputGetsItsStatusAndNaN) {
  for (const Case& c : cases) {
    // All rows fail at the same two source lines, so without the trace a failure would not tell
    // which input caused it.
    SCOPED_TRACE(c.what);
    // Called once and kept, so that the status and the NaN check judge the same result.
    const Outcome o = c.call();
    // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it.
    EXPECT_EQ(o.status, c.expected);
    EXPECT_TRUE(o.all_nan);
  }
}

// The ends of the temperature range are accepted.
TEST(AirdataStatus, TemperatureRangeEndsAreAccepted) {
  // Together with the table's row one double below min_temperature, which is out_of_range, this
  // fixes the lower bound as inclusive to the last bit.
  EXPECT_EQ(airdata::air_density(1000.0, airdata::min_temperature).status, Status::ok);
  EXPECT_EQ(airdata::air_density(1000.0, airdata::max_temperature).status, Status::ok);
  // High values of all three inputs at once must still give ok. The table shows the refusals
  // further out: Mach 5.5, and 2e5 Pa for a pressure altitude.
  EXPECT_EQ(airdata::airspeeds(Speed::mach, 5.0, 177000.0, airdata::max_temperature).status, Status::ok);
}

TEST(AirdataStatus, NamesOfTheStatuses) {
  EXPECT_STREQ(airdata::to_string(Status::ok), "ok");
  EXPECT_STREQ(airdata::to_string(Status::out_of_range), "out_of_range");
  EXPECT_STREQ(airdata::to_string(Status::not_a_number), "not_a_number");
  EXPECT_STREQ(airdata::to_string(Status::invalid_input), "invalid_input");
  // No enumerator has the value 42. The function must answer with a fixed text here, not a null
  // pointer or a read past its names.
  EXPECT_STREQ(airdata::to_string(static_cast<Status>(42)), "unknown_status");
}

TEST(AirdataStatus, NoCallAllocates) {
  // Nothing that allocates for itself may stand between this reading and the comparison below.
  // That is why the loop over the cases has no SCOPED_TRACE here, which would build its message on
  // the heap.
  const long before = test_support::allocation_count();
  // Covers the failing paths; the outcomes are dropped because the first test already checks them.
  for (const Case& c : cases) c.call();
  // Gathers a number from each accepted call, so the results are used and can be checked together
  // at the end.
  double sum = 0.0;
  // 0.25 is exact in binary, so m reaches 5.0 exactly and the highest Mach is included: 21 steps.
  for (double m = 0.0; m <= 5.0; m += 0.25) {
    sum += airdata::airspeeds(Speed::mach, m, 30000.0, 230.0).cas;
    // The same m also sets a true airspeed, from 0 to 500 m/s.
    sum += airdata::airspeeds_at_geometric(Speed::tas, 100.0 * m, 20000.0, 10.0).mach;
  }
  // The dew point is 10 K below the temperature, so this takes the accepted path, unlike the humid
  // air rows of the table.
  sum += airdata::humid_air_density(101325.0, 300.0, 290.0).value;
  sum += airdata::altimeter_setting(95000.0, 500.0).value;
  EXPECT_EQ(test_support::allocation_count(), before);
  // A refused call returns NaN, which would carry through the sum. A finite sum therefore shows
  // that the 44 added results were real numbers and that the count covered the full calculations,
  // not early returns.
  EXPECT_TRUE(std::isfinite(sum));
}

}  // namespace
