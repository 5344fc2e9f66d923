// Airspeeds: Mach 1 at sea level, the rules of thumb, a table of cases
// worked from the relations at 40 digits, round trips between every pair of
// speeds from -5 to 80 km, continuity at Mach 1 and the digits kept at low
// speed.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "airdata/airdata.h"
#include "airdata/pitot.h"
#include "support.h"

namespace {

using airdata::Airspeeds;
using airdata::Speed;
using airdata::Status;
using airdata_test::relative_difference;

constexpr double kt = 1852.0 / 3600.0;  // m/s
constexpr double ft = 0.3048;           // m

const char* name(Speed s) {
  switch (s) {
    case Speed::cas: return "CAS";
    case Speed::eas: return "EAS";
    case Speed::tas: return "TAS";
    case Speed::mach: return "Mach";
  }
  return "?";
}

double of(const Airspeeds& a, Speed s) {
  switch (s) {
    case Speed::cas: return a.cas;
    case Speed::eas: return a.eas;
    case Speed::tas: return a.tas;
    case Speed::mach: return a.mach;
  }
  return NAN;
}

constexpr Speed all_speeds[] = {Speed::cas, Speed::eas, Speed::tas, Speed::mach};

// Mach 1 at sea level on a standard day: CAS = EAS = TAS = a0 =
// sqrt(1.4·8314.32·288.15/28.9644) = 340.29410778693533 m/s = 661.4788 kt.
TEST(AirdataAirspeeds, MachOneAtSeaLevelIsA0ForEverySpeed) {
  const Airspeeds a = airdata::airspeeds(Speed::mach, 1.0, 101325.0, 288.15);
  ASSERT_EQ(a.status, Status::ok);
  EXPECT_NEAR(a.cas / kt, 661.4788, 5e-5);
  EXPECT_LE(relative_difference(a.tas, 340.29410778693533), 2.3e-16);
  EXPECT_EQ(a.cas, a.tas);
  EXPECT_EQ(a.eas, a.tas);
}

// The document's loose figures: 250 kt CAS at FL100 on a standard day is
// about 289 kt TAS; Mach 0.8 at FL350 about 461 kt TAS and 272 kt CAS.
TEST(AirdataAirspeeds, RulesOfThumb) {
  const Airspeeds fl100 = airdata::airspeeds_at_pressure_altitude(Speed::cas, 250.0 * kt, 10000.0 * ft, 0.0);
  ASSERT_EQ(fl100.status, Status::ok);
  EXPECT_NEAR(fl100.tas / kt, 289.0, 1.0);
  const Airspeeds fl350 = airdata::airspeeds_at_pressure_altitude(Speed::mach, 0.8, 35000.0 * ft, 0.0);
  ASSERT_EQ(fl350.status, Status::ok);
  EXPECT_NEAR(fl350.tas / kt, 461.0, 1.0);
  EXPECT_NEAR(fl350.cas / kt, 272.0, 1.0);
}

struct WorkedCase {
  Speed given;
  double speed, pressure, temperature;
  double cas, eas, tas, mach, impact, dynamic;
};

// Worked from the relations at 40 digits (the supersonic inverse by a root
// finder on the Rayleigh form itself), rounded to 17.
const WorkedCase worked[] = {
    {Speed::cas, 100, 101325, 288.15,
     100.0, 100.0, 100.0, 0.29386344844563668, 6258.3722553003153, 6124.9957794385607},
    {Speed::cas, 128.61111111111111, 70000, 265,
     128.61111111111111, 127.64547825956751, 147.27476759726399, 0.451294760838497,
     10498.215395570247, 9979.6810968535342},
    {Speed::mach, 0.8, 23842, 218.8,
     139.89106621318921, 132.05579130249822, 237.22407571503442, 0.8, 12501.314507897286, 10681.216},
    {Speed::tas, 600, 5000, 220,  // Mach 2 in the stratosphere
     189.15978718920837, 152.53725189539683, 600.0, 2.0178774757111374, 23661.802859793336,
     14251.403274438231},
    {Speed::eas, 30, 100, 250,
     39.552548713876136, 30.0, 889.48832743516926, 2.8062420732295822, 961.43742656199347,
     551.24962014947046},
    {Speed::tas, 1, 0.9, 200,  // 1 m/s near the top
     0.0035773212146913926, 0.003577315651251628, 1.0, 0.0035272795850818182, 7.8382961813304181e-6,
     7.838271800941027e-6},
    {Speed::cas, 400, 150000, 300,  // supersonic calibration, just supersonic flight
     400.0, 415.95619272145806, 348.82819963839954, 1.004629303642105, 135479.37613094054,
     105974.40396232419},
    {Speed::mach, 4.5, 30000, 230,
     852.60237050581451, 833.23837687565297, 1368.1116753696992, 4.5, 766159.95439981624, 425250.0},
};

TEST(AirdataAirspeeds, WorkedCases) {
  for (const WorkedCase& c : worked) {
    SCOPED_TRACE(std::string(name(c.given)) + " " + std::to_string(c.speed) + " at " +
                 std::to_string(c.pressure) + " Pa");
    const Airspeeds a = airdata::airspeeds(c.given, c.speed, c.pressure, c.temperature);
    ASSERT_EQ(a.status, Status::ok);
    EXPECT_LE(relative_difference(a.cas, c.cas), 1e-14) << "CAS";
    EXPECT_LE(relative_difference(a.eas, c.eas), 1e-14) << "EAS";
    EXPECT_LE(relative_difference(a.tas, c.tas), 1e-14) << "TAS";
    EXPECT_LE(relative_difference(a.mach, c.mach), 1e-14) << "Mach";
    EXPECT_LE(relative_difference(a.impact_pressure, c.impact), 1e-14) << "q_c";
    EXPECT_LE(relative_difference(a.dynamic_pressure, c.dynamic), 1e-14) << "q";
  }
}

// From every speed to the others and back, subsonic and supersonic, -5 km
// to 80 km on standard, hot and cold days: to 1e-12 relative.
TEST(AirdataAirspeeds, EveryPairOfSpeedsRoundTrips) {
  static const double machs[] = {1e-4, 0.01, 0.3, 0.8, 0.999, 1.0, 1.001, 1.5, 3.0, 4.9, 5.0};
  static const double offsets[] = {-40.0, 0.0, 30.0};
  for (double z = -5000.0; z <= 80000.0; z += 5000.0) {
    for (double dt : offsets) {
      for (double m : machs) {
        SCOPED_TRACE("Z " + std::to_string(z) + " dT " + std::to_string(dt) + " Mach " +
                     std::to_string(m));
        const Airspeeds base = airdata::airspeeds_at_geometric(Speed::mach, m, z, dt);
        ASSERT_EQ(base.status, Status::ok);
        for (Speed from : all_speeds) {
          const Airspeeds again = airdata::airspeeds_at_geometric(from, of(base, from), z, dt);
          ASSERT_EQ(again.status, Status::ok) << "from " << name(from);
          for (Speed to : all_speeds) {
            EXPECT_LE(relative_difference(of(again, to), of(base, to)), 1e-12)
                << name(from) << " -> " << name(to);
          }
          EXPECT_LE(relative_difference(again.impact_pressure, base.impact_pressure), 1e-12);
          EXPECT_LE(relative_difference(again.dynamic_pressure, base.dynamic_pressure), 1e-12);
        }
      }
    }
  }
}

// The constants the pitot relation reads, written out, are the expressions
// they stand for to the last bit.
TEST(AirdataAirspeeds, PitotConstantsAreTheirExpressions) {
  EXPECT_EQ(airdata::detail::sonic_impact_ratio, std::expm1(3.5 * std::log1p(0.2)));
  const double r = 6.0 / 7.0;
  EXPECT_EQ(airdata::detail::large_mach_constant,
            (1.0 + airdata::detail::sonic_impact_ratio) * (r * r * std::sqrt(r)));
  // And f(1) is 1.2^3.5 - 1.
  EXPECT_LE(relative_difference(airdata::detail::sonic_impact_ratio, std::pow(1.2, 3.5) - 1.0), 4.5e-16);
}

// The isentropic and Rayleigh forms meet at Mach 1 to the bit, and f keeps
// increasing through it: impact pressure and CAS from Mach, and Mach from
// CAS, change by no more than the step in their input.
TEST(AirdataAirspeeds, ContinuousAndIncreasingThroughMachOne) {
  const double p = 30000.0, t = 230.0;
  const double below = std::nextafter(1.0, 0.0), above = std::nextafter(1.0, 2.0);
  const Airspeeds lo = airdata::airspeeds(Speed::mach, below, p, t);
  const Airspeeds at = airdata::airspeeds(Speed::mach, 1.0, p, t);
  const Airspeeds hi = airdata::airspeeds(Speed::mach, above, p, t);
  EXPECT_LE(lo.impact_pressure, at.impact_pressure);
  EXPECT_LE(at.impact_pressure, hi.impact_pressure);
  // One unit in the last place each side of 1 (3.3e-16 apart) times the
  // slope f'(1) = 2.2 over f(1) = 0.89, and a rounding or two.
  EXPECT_LE(relative_difference(hi.impact_pressure, lo.impact_pressure), 3e-15);
  // f(1) = 1.2^3.5 - 1 on both sides.
  EXPECT_LE(relative_difference(at.impact_pressure / p, std::pow(1.2, 3.5) - 1.0), 1e-15);
  // Across the sonic CAS at sea level (the calibration's own Mach 1) and
  // across the CAS at which this flight is at Mach 1.
  const double sonic_cas[] = {340.29410778693533, at.cas};
  for (double c : sonic_cas) {
    SCOPED_TRACE(c);
    const double step = c * 1e-12;
    double previous = 0.0;
    for (int i = -20; i <= 20; ++i) {
      const Airspeeds a = airdata::airspeeds(Speed::cas, c + step * i, p, t);
      ASSERT_EQ(a.status, Status::ok);
      if (i > -20) {
        EXPECT_GE(a.mach, previous);
        EXPECT_LE(a.mach - previous, 4e-12 * a.mach);
      }
      previous = a.mach;
    }
  }
}

// At low speed q_c/q = f(M)/(0.7·M²) = 1 + M²/4 + M⁴/40 + M⁶/1600 + ...:
// computed without expm1/log1p, 1 m/s at 80 km would keep only 6 digits
// of the difference from 1.
TEST(AirdataAirspeeds, LowSpeedsKeepTheirDigits) {
  static const double speeds[] = {1.0, 0.01, 1e-6};
  for (double v : speeds) {
    SCOPED_TRACE(v);
    const Airspeeds a = airdata::airspeeds_at_geometric(Speed::tas, v, 80000.0, 0.0);
    ASSERT_EQ(a.status, Status::ok);
    const double m2 = a.mach * a.mach;
    EXPECT_LE(relative_difference(a.impact_pressure / a.dynamic_pressure, 1.0 + m2 / 4.0 + m2 * m2 / 40.0),
              1e-15);
    // CAS and EAS agree to the first order in M²: CAS/EAS - 1 is of the
    // order of M², never a rounding error of the order of 1e-10.
    EXPECT_LE(std::fabs(a.cas / a.eas - 1.0), std::fmax(m2, 4.5e-16));
    // And back from CAS to the same TAS.
    const Airspeeds back = airdata::airspeeds_at_geometric(Speed::cas, a.cas, 80000.0, 0.0);
    EXPECT_LE(relative_difference(back.tas, v), 1e-14);
  }
  const Airspeeds still = airdata::airspeeds(Speed::cas, 0.0, 50000.0, 250.0);
  ASSERT_EQ(still.status, Status::ok);
  EXPECT_EQ(still.tas, 0.0);
  EXPECT_EQ(still.mach, 0.0);
  EXPECT_EQ(still.impact_pressure, 0.0);
}

// The subsonic pitot relation and its inverse against (1 + x)^3.5 - 1 and
// sqrt(5·((1 + f)^(1/3.5) - 1)) in long double, through expm1l and log1pl,
// from Mach 1e-8 (a millimetre a second at 80 km) to Mach 1: every digit
// kept at any speed. Both sides see the same double input, so what is left
// is the double code's own rounding, a few units in the last place.
TEST(AirdataAirspeeds, SubsonicPitotRelationKeepsEveryDigit) {
  if (std::numeric_limits<long double>::digits < 64) GTEST_SKIP() << "no wider long double here";
  using airdata::detail::impact_ratio;
  using airdata::detail::mach_of_impact_ratio;
  // 40 Mach numbers a decade and their neighbours.
  for (int k = -320; k <= 0; ++k) {
    const double centre = std::pow(10.0, k / 40.0);
    const double machs[] = {std::nextafter(centre, 0.0), centre, std::nextafter(centre, 2.0)};
    for (double m : machs) {
      if (m > 1.0) continue;
      SCOPED_TRACE(m);
      const long double wide_m = m;
      const long double exact_f = expm1l(3.5L * log1pl(0.2L * wide_m * wide_m));
      const double f = impact_ratio(m);
      EXPECT_LE(std::fabs(f / exact_f - 1.0L), 1e-15L) << "f(M)";
      const long double exact_m = std::sqrt(5.0L * expm1l(log1pl(static_cast<long double>(f)) / 3.5L));
      EXPECT_LE(std::fabs(mach_of_impact_ratio(f) / exact_m - 1.0L), 1e-15L) << "M(f)";
    }
  }
  // Mach 1 is f(1) to the bit, and f(1) maps back to Mach 1.
  EXPECT_EQ(impact_ratio(1.0), airdata::detail::sonic_impact_ratio);
  EXPECT_EQ(mach_of_impact_ratio(airdata::detail::sonic_impact_ratio), 1.0);
  EXPECT_EQ(impact_ratio(0.0), 0.0);
  EXPECT_EQ(mach_of_impact_ratio(0.0), 0.0);
}

// The convenience forms use the standard's pressure and temperature there.
TEST(AirdataAirspeeds, ConvenienceFormsUseTheStandardsAir) {
  const double h = 10000.0 * ft;
  const double p = airdata::standard_pressure(h).value;
  const double t = airdata::standard_temperature(h).value;
  const Airspeeds direct = airdata::airspeeds(Speed::cas, 250.0 * kt, p, t + 15.0);
  const Airspeeds by_pa = airdata::airspeeds_at_pressure_altitude(Speed::cas, 250.0 * kt, h, 15.0);
  EXPECT_EQ(by_pa.tas, direct.tas);
  EXPECT_EQ(by_pa.mach, direct.mach);
  // Geometric altitude Z = r0·H/(r0 - H) is the same altitude.
  const double z = 6356766.0 * h / (6356766.0 - h);
  const Airspeeds by_z = airdata::airspeeds_at_geometric(Speed::cas, 250.0 * kt, z, 15.0);
  EXPECT_LE(relative_difference(by_z.tas, direct.tas), 1e-12);
  // Hot days fly faster for the same CAS.
  EXPECT_GT(direct.tas, airdata::airspeeds(Speed::cas, 250.0 * kt, p, t).tas);
}

TEST(AirdataAirspeeds, TheLargestMachIsAcceptedAndNoMore) {
  EXPECT_EQ(airdata::airspeeds(Speed::mach, airdata::max_mach, 30000.0, 230.0).status, Status::ok);
  EXPECT_EQ(airdata::airspeeds(Speed::mach, std::nextafter(airdata::max_mach, 9.0), 30000.0, 230.0).status,
            Status::out_of_range);
  const Airspeeds fastest = airdata::airspeeds(Speed::mach, airdata::max_mach, 30000.0, 230.0);
  EXPECT_EQ(airdata::airspeeds(Speed::cas, fastest.cas, 30000.0, 230.0).status, Status::ok);
  EXPECT_EQ(airdata::airspeeds(Speed::cas, fastest.cas * 1.001, 30000.0, 230.0).status,
            Status::out_of_range);
  EXPECT_EQ(airdata::airspeeds(Speed::tas, fastest.tas * 1.001, 30000.0, 230.0).status,
            Status::out_of_range);
  EXPECT_EQ(airdata::airspeeds(Speed::eas, fastest.eas * 1.001, 30000.0, 230.0).status,
            Status::out_of_range);
}

}  // namespace
