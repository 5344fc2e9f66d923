// The edges of the range, NaN and infinities, and the NaN invariants of
// every status; geopotential and feet input.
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
// Repeated here so the tests can work out the geopotential ends themselves, from H = r0·Z/(r0 +
// Z), and compare the library against them.
constexpr double r0 = 6356766.0;

// One input and the status it must give; `z` holds a geometric altitude in the first table and a
// geopotential one in the second.
struct Edge {
  double z;
  Status status;
};

TEST(Ussa76Edges, TheRangeEndsExactlyAtMinusFiveAndThousandKilometres) {
  // Each end is tried at the exact value and one double to either side, so a `<` swapped for `<=`
  // in the range check would fail. Infinities and the largest finite doubles count as out of
  // range; only NaN, with either sign bit, gets its own status.
  const Edge edges[] = {
      {std::nextafter(-5000.0, -inf), Status::out_of_range},
      {-5000.0, Status::ok},
      {std::nextafter(-5000.0, inf), Status::ok},
      {std::nextafter(1000000.0, -inf), Status::ok},
      {1000000.0, Status::ok},
      {std::nextafter(1000000.0, inf), Status::out_of_range},
      {-inf, Status::out_of_range},
      {inf, Status::out_of_range},
      {-std::numeric_limits<double>::max(), Status::out_of_range},
      {std::numeric_limits<double>::max(), Status::out_of_range},
      {-0.0, Status::ok},
      {std::numeric_limits<double>::denorm_min(), Status::ok},
      {nan, Status::not_a_number},
      {-nan, Status::not_a_number},
  };
  for (const Edge& e : edges) {
    SCOPED_TRACE("Z " + std::to_string(e.z));
    const State s = ussa76::at_geometric(e.z);
    EXPECT_EQ(s.status, e.status) << ussa76::to_string(s.status);
    if (e.status != Status::ok) {
      EXPECT_TRUE(ussa76_test::all_nan(s));
    } else {
      EXPECT_TRUE(ussa76_test::well_formed(s));
    }
  }
}

TEST(Ussa76Edges, GeopotentialInputMapsToTheSameRange) {
  // The inverse of Z = r0·H/(r0 - H): -5 km geometric is about -5003.94 m', and 1000 km is about
  // 864071 m'. The 1e-6 margins below stay clear of rounding; the next test takes the ends to the
  // bit.
  const double h_bottom = r0 * -5000.0 / (r0 - 5000.0);
  const double h_top = r0 * 1e6 / (r0 + 1e6);
  // The formula back to Z divides by zero at H = r0. At 2·r0 it gives -2·r0 and at -r0 it gives
  // -r0/2, finite altitudes far below -5 km.
  const Edge edges[] = {
      {h_bottom - 1e-6, Status::out_of_range},
      {h_bottom + 1e-6, Status::ok},
      {h_top - 1e-6, Status::ok},
      {h_top + 1e-6, Status::out_of_range},
      {r0, Status::out_of_range},  // no geometric altitude at all
      {2 * r0, Status::out_of_range},
      {-r0, Status::out_of_range},
      {inf, Status::out_of_range},
      {-inf, Status::out_of_range},
      {nan, Status::not_a_number},
  };
  for (const Edge& e : edges) {
    SCOPED_TRACE("H " + std::to_string(e.z));
    const State s = ussa76::at_geopotential(e.z);
    EXPECT_EQ(s.status, e.status) << ussa76::to_string(s.status);
    if (e.status != Status::ok) {
      EXPECT_TRUE(ussa76_test::all_nan(s));
    }
  }
  const State s = ussa76::at_geopotential(11000.0);
  // Exact equality: the H passed in must come back untouched, not recomputed from the Z derived
  // from it.
  EXPECT_EQ(s.geopotential_altitude, 11000.0);
  EXPECT_NEAR(s.geometric_altitude, 11019.06783, 5e-6);
}

// The geopotential ends are the geometric ends as the conversion gives them
// (H = r0·Z/(r0 + Z)), to the last bit: converting such an H back may round
// a hair past -5 km or 1000 km, and that must not make it out of range.
TEST(Ussa76Edges, GeopotentialRangeEndsAtTheConvertedEndsToTheBit) {
  const double h_bottom = r0 * -5000.0 / (r0 + -5000.0);
  const double h_top = r0 * 1e6 / (r0 + 1e6);
  const struct {
    double h;
    Status status;
    double z;  // expected geometric altitude when ok
  } edges[] = {
      {std::nextafter(h_bottom, -inf), Status::out_of_range, nan},
      {h_bottom, Status::ok, -5000.0},
      {std::nextafter(h_top, -inf), Status::ok, 1e6},
      {h_top, Status::ok, 1e6},
      {std::nextafter(h_top, inf), Status::out_of_range, nan},
  };
  for (const auto& e : edges) {
    SCOPED_TRACE("H " + std::to_string(e.h));
    const State s = ussa76::at_geopotential(e.h);
    EXPECT_EQ(s.status, e.status) << ussa76::to_string(s.status);
    if (e.status == Status::ok) {
      EXPECT_TRUE(ussa76_test::well_formed(s));
      EXPECT_EQ(s.geopotential_altitude, e.h);
      EXPECT_NEAR(s.geometric_altitude, e.z, 1e-6);
    } else {
      EXPECT_TRUE(ussa76_test::all_nan(s));
    }
  }
  // Every State's own geopotential altitude is accepted back, the last
  // thousand doubles of each end included.
  for (double end : {-5000.0, 1e6}) {
    double z = end;
    // Stepping towards 0 moves inwards from both ends, so each z is a valid altitude. A thousand
    // doubles span only about 1e-9 m at -5 km and 1.2e-7 m at 1000 km, where rounding in the
    // conversion matters most.
    for (int i = 0; i < 1000; ++i, z = std::nextafter(z, 0.0)) {
      const State s = ussa76::at_geometric(z);
      const State back = ussa76::at_geopotential(s.geopotential_altitude);
      ASSERT_EQ(back.status, Status::ok) << "Z " << z << ", H " << s.geopotential_altitude;
      ASSERT_NEAR(back.geometric_altitude, z, 1e-6);
    }
  }
}

TEST(Ussa76Edges, EveryQuantityIsDefinedExactlyWhereTheStandardDefinesIt) {
  // The altitudes sit on both sides of 80, 86 and 150 km, with the last double below 86 km next to
  // 86 km itself, so a quantity that starts or stops a step early or late shows up.
  for (double z : {-5000.0, -1.0, 0.0, 11019.0, 47000.0, 79999.0, 80000.0, 85999.0,
                   std::nextafter(86000.0, 0.0), 86000.0, 86000.5, 149999.0, 150000.0, 500000.0,
                   999999.0, 1000000.0}) {
    SCOPED_TRACE("Z " + std::to_string(z));
    const State s = ussa76::at_geometric(z);
    EXPECT_TRUE(ussa76_test::well_formed(s));
    EXPECT_EQ(s.geometric_altitude, z);
  }
}

TEST(Ussa76Edges, HydrogenIsZeroBelowOneHundredFiftyKilometres) {
  // Comparing with 0.0 also rules out NaN: below 150 km hydrogen is a defined quantity whose value
  // is zero.
  EXPECT_EQ(ussa76::at_geometric(86000.0).n_H, 0.0);
  EXPECT_EQ(ussa76::at_geometric(149999.0).n_H, 0.0);
  EXPECT_GT(ussa76::at_geometric(150000.0).n_H, 0.0);
}

TEST(Ussa76Edges, FeetAreExactlyPointThreeZeroFourEightMetres) {
  const struct {
    double feet, metres;
  } rows[] = {{0.0, 0.0}, {1000.0, 304.8}, {36089.238845144355, 11000.0}, {-16404.2, -5000.00016}};
  for (const auto& r : rows) {
    SCOPED_TRACE(std::to_string(r.feet) + " ft");
    const State ft = ussa76::at_geometric_feet(r.feet);
    const State m = ussa76::at_geometric(r.feet * 0.3048);
    ASSERT_EQ(ft.status, m.status);
    // Values are compared only when the status is ok, because NaN never equals NaN and a failed
    // pair would not match.
    if (m.status == Status::ok) {
      EXPECT_NEAR(ft.geometric_altitude, r.metres, 1e-9);
      // Bit-for-bit equality holds only if the feet call converts with the same single
      // multiplication by 0.3048 as the test does.
      EXPECT_EQ(ft.pressure, m.pressure);
    }
    const State h_ft = ussa76::at_geopotential_feet(r.feet);
    const State h_m = ussa76::at_geopotential(r.feet * 0.3048);
    ASSERT_EQ(h_ft.status, h_m.status);
    if (h_m.status == Status::ok) {
      EXPECT_EQ(h_ft.pressure, h_m.pressure);
    }
  }
  // The loop only asks that feet and metres agree; this fixes the status itself.
  EXPECT_EQ(ussa76::at_geometric_feet(-16404.2).status, Status::out_of_range);  // -5000.00016 m
  EXPECT_EQ(ussa76::at_geometric_feet(nan).status, Status::not_a_number);
  EXPECT_EQ(ussa76::at_geometric_feet(inf).status, Status::out_of_range);
  EXPECT_NEAR(ussa76::at_geopotential_feet(36089.238845144355).geopotential_altitude, 11000.0, 1e-9);
}

TEST(Ussa76Edges, StatusNames) {
  EXPECT_STREQ(ussa76::to_string(Status::ok), "ok");
  EXPECT_STREQ(ussa76::to_string(Status::out_of_range), "out_of_range");
  EXPECT_STREQ(ussa76::to_string(Status::not_a_number), "not_a_number");
  EXPECT_STREQ(ussa76::to_string(Status::invalid_offset), "invalid_offset");
  // A value outside the named statuses must still give a printable string.
  EXPECT_STREQ(ussa76::to_string(static_cast<Status>(42)), "unknown_status");
}

// As for every status but ok, a State made without a call holds NaN in
// every quantity: no zero that reads like a value.
TEST(Ussa76Edges, ADefaultStateIsNotOkAndHoldsNoValue) {
  EXPECT_EQ(State{}.status, Status::not_a_number);
  EXPECT_TRUE(ussa76_test::all_nan(State{}));
  // `State{}` and a plain declaration initialize differently: without default member initializers
  // the first would hold zeros and the second indeterminate values. Both forms are checked for
  // that reason.
  State declared;
  EXPECT_TRUE(ussa76_test::all_nan(declared));
}

}  // namespace
