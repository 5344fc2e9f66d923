// Hot and cold days: a temperature offset below 86 km keeps the pressure
// and shifts the kinetic temperature; density and everything that depends on
// temperature follow from the shifted temperature. Offsets the standard
// cannot mean give invalid_offset.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tests/ussa76/support.h"

namespace {

using ussa76::State;
using ussa76::Status;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Worked by hand with the standard's constants, R* = 8314.32, M0 = 28.9644:
// at sea level ISA+15 is 303.15 K, and density is 101325·28.9644/(8314.32·303.15).
TEST(Ussa76Offset, HotDayAtSeaLevel) {
  const State s = ussa76::at_geometric(0.0, 15.0);
  ASSERT_EQ(s.status, Status::ok);
  EXPECT_DOUBLE_EQ(s.temperature, 303.15);
  EXPECT_DOUBLE_EQ(s.molecular_temperature, 303.15);
  EXPECT_DOUBLE_EQ(s.pressure, 101325.0);
  EXPECT_NEAR(s.density, 1.164385640, 1e-9);
  // a = sqrt(1.4·8314.32·303.15/28.9644)
  EXPECT_NEAR(s.speed_of_sound, 349.0389582, 1e-7);
  // Exact equality: the offset must leave molar mass and gravity untouched.
  EXPECT_EQ(s.molar_mass, 28.9644);
  EXPECT_EQ(s.gravity, 9.80665);
}

// Everything that depends on temperature alone scales as the standard's own
// formulas say, against the plain standard at the same altitude.
TEST(Ussa76Offset, TemperatureDependentQuantitiesFollowTheShiftedTemperature) {
  // The altitudes above 80 km matter because molar mass is below M0 there, so kinetic and
  // molecular temperature differ.
  for (double z : {-5000.0, 0.0, 11000.0, 30000.0, 60000.0, 80000.0, 85000.0, 85999.0}) {
    for (double dt : {-50.0, -15.0, 0.5, 15.0, 40.0}) {
      SCOPED_TRACE("Z " + std::to_string(z) + " dT " + std::to_string(dt));
      const State plain = ussa76::at_geometric(z);
      const State s = ussa76::at_geometric(z, dt);
      ASSERT_EQ(s.status, Status::ok);
      // Pressure is held, so this one ratio drives the scaling checks below. At sea level with +15
      // K it is 303.15 / 288.15 = 1.05206, and density falls from 1.2250 to 1.1644.
      const double ratio = (plain.temperature + dt) / plain.temperature;
      EXPECT_NEAR(s.temperature, plain.temperature + dt, 1e-12);
      EXPECT_EQ(s.pressure, plain.pressure);
      EXPECT_EQ(s.molar_mass, plain.molar_mass);
      EXPECT_EQ(s.gravity, plain.gravity);
      EXPECT_EQ(s.geopotential_altitude, plain.geopotential_altitude);
      // Molar mass is unchanged, so molecular temperature scales by the same ratio as the kinetic
      // one. Where M is below M0 it therefore shifts by slightly more than dt, and adding dt to it
      // would be wrong.
      EXPECT_LE(ussa76_test::relative_difference(s.molecular_temperature,
                                                 plain.molecular_temperature * ratio), 1e-14);
      EXPECT_LE(ussa76_test::relative_difference(s.density, plain.density / ratio), 1e-14);
      EXPECT_LE(ussa76_test::relative_difference(s.number_density, plain.number_density / ratio),
                1e-14);
      EXPECT_LE(ussa76_test::relative_difference(s.scale_height, plain.scale_height * ratio), 1e-14);
      EXPECT_LE(ussa76_test::relative_difference(s.speed_of_sound,
                                                 plain.speed_of_sound * std::sqrt(ratio)), 1e-14);
      EXPECT_LE(ussa76_test::relative_difference(s.mean_free_path, plain.mean_free_path * ratio),
                1e-14);
      // Compared with the state's own density and gravity, which ties the derived fields to the
      // shifted values rather than to the plain state.
      EXPECT_LE(ussa76_test::relative_difference(s.specific_weight, s.density * s.gravity), 1e-15);
      EXPECT_LE(ussa76_test::relative_difference(s.kinematic_viscosity,
                                                 s.dynamic_viscosity / s.density), 1e-15);
      // Viscosity is no simple power of temperature, so the ratio cannot scale it; the formula is
      // worked again at the shifted temperature.
      const double t = s.temperature;
      EXPECT_LE(ussa76_test::relative_difference(s.dynamic_viscosity,
                                                 1.458e-6 * std::pow(t, 1.5) / (t + 110.4)), 1e-14);
    }
  }
}

// Either sign of zero must be accepted even from 86 km up, where any other offset is refused, and
// must give the one-argument answer exactly.
TEST(Ussa76Offset, ZeroIsThePlainStandardEverywhere) {
  for (double z : {-5000.0, 0.0, 85000.0, 86000.0, 300000.0, 1000000.0}) {
    for (double zero : {0.0, -0.0}) {
      SCOPED_TRACE("Z " + std::to_string(z));
      const State plain = ussa76::at_geometric(z);
      const State s = ussa76::at_geometric(z, zero);
      ASSERT_EQ(s.status, Status::ok);
      for (std::size_t i = 0; i < ussa76::quantity_count; ++i) {
        const ussa76::QuantityInfo& q = ussa76::quantities()[i];
        // NaN never equals itself, so a quantity that is NaN in the plain state needs its own
        // check; EXPECT_EQ would fail on two matching NaNs.
        if (std::isnan(plain.*q.field)) {
          EXPECT_TRUE(std::isnan(s.*q.field)) << q.short_name;
        } else {
          EXPECT_EQ(s.*q.field, plain.*q.field) << q.short_name;
        }
      }
    }
  }
}

// The rows fix the order of the checks as well as the limits: a NaN altitude wins over the range,
// and the range wins over the offset. The -1e-300 row shows that the offset itself must be tested
// against zero, since adding it to a temperature would round away. At sea level -288.1 still
// leaves 0.05 K and is accepted, while -288.15 leaves nothing.
TEST(Ussa76Offset, OffsetsTheStandardCannotMeanAreInvalid) {
  const struct {
    double z, dt;
    Status status;
    const char* why;
  } rows[] = {
      {86000.0, 1.0, Status::invalid_offset, "at 86 km the upper atmosphere begins"},
      {86000.0, -1e-300, Status::invalid_offset, "any nonzero offset from 86 km"},
      {500000.0, 10.0, Status::invalid_offset, "upper atmosphere"},
      {1000000.0, -10.0, Status::invalid_offset, "top of the range"},
      {0.0, nan, Status::invalid_offset, "NaN offset"},
      {0.0, inf, Status::invalid_offset, "infinite offset"},
      {0.0, -inf, Status::invalid_offset, "negative infinite offset"},
      {0.0, -288.15, Status::invalid_offset, "zero kelvin"},
      {0.0, -300.0, Status::invalid_offset, "below zero kelvin"},
      {85999.0, -186.9, Status::invalid_offset, "below zero kelvin near 86 km"},
      {0.0, 1000.0, Status::ok, "the largest offset"},
      {0.0, std::nextafter(1000.0, inf), Status::invalid_offset, "beyond the largest offset"},
      {0.0, -288.1, Status::ok, "a twentieth of a kelvin"},
      {std::nextafter(86000.0, 0.0), 10.0, Status::ok, "just below 86 km"},
      {-5001.0, 10.0, Status::out_of_range, "the range is checked first"},
      {nan, nan, Status::not_a_number, "a NaN altitude before everything"},
      {2e6, nan, Status::out_of_range, "the range before the offset"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(std::string(r.why) + ": Z " + std::to_string(r.z) + " dT " + std::to_string(r.dt));
    const State s = ussa76::at_geometric(r.z, r.dt);
    EXPECT_EQ(s.status, r.status) << ussa76::to_string(s.status);
    // A refused call must not leave usable-looking numbers behind, so each failing row also
    // demands NaN results.
    if (r.status != Status::ok) {
      EXPECT_TRUE(ussa76_test::all_nan(s));
    } else {
      EXPECT_TRUE(ussa76_test::well_formed(s));
    }
  }
}

// The extremes an offset can reach keep every quantity finite and positive.
TEST(Ussa76Offset, ExtremeOffsetsStayFinite) {
  for (double z : {-5000.0, 0.0, 50000.0, std::nextafter(86000.0, 0.0)}) {
    // The coldest offsets are built from the library's own temperature, so they land just above
    // zero kelvin at each altitude.
    const double t = ussa76::at_geometric(z).temperature;
    // Doubles near 288 are about 5.7e-14 apart, so -t + 1e-12 keeps the tiny remainder only to a
    // few percent, and rounding inside the call can use it up.
    for (double dt : {1000.0, -t + 1e-9, -t + 1e-12}) {
      SCOPED_TRACE("Z " + std::to_string(z) + " dT " + std::to_string(dt));
      const State s = ussa76::at_geometric(z, dt);
      // Either outcome is accepted at this edge: a refusal, or a state whose quantities are all
      // well formed.
      if (s.status == Status::invalid_offset) continue;  // rounded to zero kelvin
      EXPECT_TRUE(ussa76_test::well_formed(s));
    }
  }
}

// Zero feet is zero metres, so the feet calls check that the offset is passed on in kelvin, not
// the length conversion: 288.15 + 20 = 308.15. The last call shows the 86 km limit applies to
// geometric altitude, as 90000 m' is about 91292 m.
TEST(Ussa76Offset, GeopotentialAndFeetInputTakeTheOffsetToo) {
  EXPECT_DOUBLE_EQ(ussa76::at_geopotential(11000.0, -10.0).temperature, 206.65);
  EXPECT_DOUBLE_EQ(ussa76::at_geometric_feet(0.0, 20.0).temperature, 308.15);
  EXPECT_DOUBLE_EQ(ussa76::at_geopotential_feet(0.0, -20.0).temperature, 268.15);
  EXPECT_EQ(ussa76::at_geopotential(90000.0, 1.0).status, Status::invalid_offset);
}

}  // namespace
