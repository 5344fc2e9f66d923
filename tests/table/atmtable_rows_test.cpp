// What the rows hold beyond the standard's own quantities, through the real
// program: the VALUE as typed (the echo rule), decimal ranges, the ratios to
// sea level, airspeeds, the air's own temperature, altimeter settings, and
// what a row outside the standard does under --outside. Expected values are
// worked from the defining relations (rho0 = p0·M0/(R*·T0), q = ½·rho·V²,
// the pitot relation) or are the VALUEs themselves.
#include "run_atmtable.h"
#include "ussa76/ussa76.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <sstream>

namespace table_test {
namespace {

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<double> column_of(const Outcome& o) {
  std::vector<double> values;
  const std::vector<std::string> lines = lines_of(o.out);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    double x = std::nan("");
    std::from_chars(lines[i].data(), lines[i].data() + lines[i].size(), x);
    values.push_back(x);
  }
  return values;
}

// The row's fields by name, from a one-row csv with bare names.
std::vector<double> fields_of(const Outcome& o) {
  const std::vector<std::string> lines = lines_of(o.out);
  std::vector<double> values;
  std::istringstream row(lines.at(1));
  for (std::string field; std::getline(row, field, ',');) {
    double x = std::nan("");
    std::from_chars(field.data(), field.data() + field.size(), x);
    values.push_back(x);
  }
  return values;
}

// 0 to 100,000 ft in US units: each row the VALUE's own digits, never
// 999.9999999999999, and a decimal STEP counted in decimal.
TEST(AtmtableRows, TypedValuesComeBackAsTyped) {
  const Outcome o = run_atmtable({"-f", "csv", "-u", "us", "-q", "Z", "0:100000:1000ft"});
  ASSERT_TRUE(o.exited(0)) << o.err;
  const std::vector<std::string> lines = lines_of(o.out);
  ASSERT_EQ(lines.size(), 102u);
  for (int i = 0; i <= 100; ++i) EXPECT_EQ(lines[i + 1], std::to_string(i * 1000));

  const Outcome tenths = run_atmtable({"-f", "csv", "-q", "H", "--geopotential", "--in", "ft",
                                       "--", "-0.3:0.3:0.1"});
  ASSERT_TRUE(tenths.exited(0)) << tenths.err;
  EXPECT_EQ(tenths.out, "H (ft')\n-0.3\n-0.2\n-0.1\n0\n0.1\n0.2\n0.3\n");

  // Shown in another unit it is converted like any number.
  const Outcome metres = run_atmtable({"-f", "csv", "-q", "Z:m", "1000ft"});
  ASSERT_TRUE(metres.exited(0)) << metres.err;
  EXPECT_EQ(metres.out, "Z (m)\n304.8\n");
}

// theta, delta and sigma are T/T0, p/p0 and rho/rho0 with rho0 =
// p0·M0/(R*·T0), so that sigma = delta/theta where M = M0 (below 80 km).
TEST(AtmtableRows, RatiosToSeaLevel) {
  constexpr double rho0 = 101325.0 * 28.9644 / (8314.32 * 288.15);
  static_assert(rho0 == 1.2249991558877122, "the sea-level density, to the bit");
  for (const double z : {-5000.0, 0.0, 11000.0, 47000.0, 79000.0, 200000.0}) {
    SCOPED_TRACE(z);
    const Outcome o = run_atmtable({"-f", "csv", "--header", "names", "-q",
                                    "theta,delta,sigma", std::to_string(z)});
    ASSERT_TRUE(o.exited(0)) << o.err;
    const std::vector<double> f = fields_of(o);
    const ussa76::State s = ussa76::at_geometric(z);
    EXPECT_EQ(f[0], s.temperature / 288.15);
    EXPECT_EQ(f[1], s.pressure / 101325.0);
    EXPECT_EQ(f[2], s.density / rho0);
    if (z < 80000) {
      EXPECT_NEAR(f[2], f[1] / f[0], 1e-15 * f[2]);
    }
  }
}

// At sea level on a standard day the three airspeeds agree; Mach is V/a0,
// q is ½·rho0·V², and qc = p0·((1 + 0.2·M²)^3.5 - 1) below Mach 1.
TEST(AtmtableRows, AirspeedsAtSeaLevel) {
  const double a0 = std::sqrt(1.4 * 8314.32 * 288.15 / 28.9644);
  const double rho0 = 101325.0 * 28.9644 / (8314.32 * 288.15);
  for (const char* option : {"--cas", "--eas", "--tas"}) {
    SCOPED_TRACE(option);
    const Outcome o = run_atmtable({"-f", "csv", "--header", "names", option, "100",
                                    "-q", "CAS,EAS,TAS,Mach,qc,q", "0"});
    ASSERT_TRUE(o.exited(0)) << o.err;
    const std::vector<double> f = fields_of(o);
    const double mach = 100 / a0;
    EXPECT_NEAR(f[0], 100, 1e-12);
    EXPECT_NEAR(f[1], 100, 1e-12);
    EXPECT_NEAR(f[2], 100, 1e-12);
    EXPECT_NEAR(f[3], mach, 1e-15);
    EXPECT_NEAR(f[4], 101325 * (std::pow(1 + 0.2 * mach * mach, 3.5) - 1), 1e-9);
    EXPECT_NEAR(f[5], 0.5 * rho0 * 100 * 100, 1e-9);
  }
  // 250 kt of CAS at FL350 is about Mach 0.74 and 427 kt of TAS.
  const Outcome high = run_atmtable({"-f", "csv", "--header", "names", "-u", "aviation",
                                     "--cas", "250kt", "-q", "TAS,Mach", "FL350"});
  ASSERT_TRUE(high.exited(0)) << high.err;
  const std::vector<double> f = fields_of(high);
  EXPECT_NEAR(f[0], 427.5, 1.0);
  EXPECT_NEAR(f[1], 0.7418, 0.002);
}

// The air's own temperature: the standard's pressure, the density of that
// pressure at that temperature, and the density altitude of it.
TEST(AtmtableRows, TheAirsTemperature) {
  const Outcome o = run_atmtable({"-f", "csv", "--header", "names", "--oat", "35C", "-q",
                                  "T,p,rho,DA", "0"});
  ASSERT_TRUE(o.exited(0)) << o.err;
  const std::vector<double> f = fields_of(o);
  EXPECT_EQ(f[0], 308.15);
  EXPECT_EQ(f[1], 101325);
  EXPECT_NEAR(f[2], 101325 * 28.9644 / (8314.32 * 308.15), 1e-15);
  EXPECT_NEAR(f[3], ussa76::from_density(f[2]).geopotential_altitude, 1e-6);
  // 16 °C is 289.15 K, whatever else the row shows.
  const Outcome sixteen = run_atmtable({"-f", "csv", "--header", "names", "--oat", "16C", "-q",
                                        "T,DA", "0"});
  ASSERT_TRUE(sixteen.exited(0)) << sixteen.err;
  EXPECT_EQ(fields_of(sixteen)[0], 289.15);
  // A pressure altitude's row keeps the standard's pressure there to the
  // bit, whatever the air's temperature: p_std(20000 m') = 5474.8886696777745 Pa,
  // the standard's 5474.89 Pa.
  for (const char* oat : {"15C", "300", "-60C"}) {
    SCOPED_TRACE(oat);
    const Outcome held = run_atmtable({"-f", "csv", "--header", "names", "--geopotential",
                                       "--oat", oat, "-q", "p", "20000"});
    ASSERT_TRUE(held.exited(0)) << held.err;
    EXPECT_EQ(column_of(held)[0], 5474.8886696777745);
  }
  // A standard day's density altitude is its pressure altitude.
  const Outcome standard = run_atmtable({"-f", "csv", "--header", "names", "--oat", "15C",
                                         "-q", "DA", "0"});
  ASSERT_TRUE(standard.exited(0)) << standard.err;
  EXPECT_NEAR(column_of(standard)[0], 0, 1e-6);
  // Moist air is lighter than dry air at the same temperature and pressure.
  const Outcome moist = run_atmtable({"-f", "csv", "--header", "names", "--oat", "35C",
                                      "--dewpoint", "25C", "-q", "rho", "0"});
  ASSERT_TRUE(moist.exited(0)) << moist.err;
  EXPECT_LT(column_of(moist)[0], f[2]);
  EXPECT_GT(column_of(moist)[0], 0.98 * f[2]);
  // Saturated air, its dew point the air's temperature, is air too: at
  // 84307 Pa and 30 degC 0.95041748938714473 kg/m^3 (the virtual
  // temperature's density worked at 40 digits).
  const Outcome saturated = run_atmtable({"-f", "csv", "--header", "names", "--pressure", "--oat",
                                          "30C", "--dewpoint", "30C", "-q", "rho", "84307"});
  ASSERT_TRUE(saturated.exited(0)) << saturated.err;
  EXPECT_NEAR(column_of(saturated)[0], 0.95041748938714473, 1e-14);
}

// At the standard's sea-level setting an indicated altitude is the pressure
// altitude itself; a higher setting puts the same reading lower.
TEST(AtmtableRows, AltimeterSettings) {
  const Outcome o = run_atmtable({"-f", "csv", "-q", "H", "--qnh", "1013.25hPa", "1000", "0"});
  ASSERT_TRUE(o.exited(0)) << o.err;
  // The typed indicated altitude keeps its own column, IA.
  EXPECT_EQ(o.out, "H (m'),IA (m')\n1000,1000\n0,0\n");
  const Outcome high = run_atmtable({"-f", "csv", "-q", "H,p", "--qnh", "1030hPa", "0"});
  ASSERT_TRUE(high.exited(0)) << high.err;
  const std::vector<double> h = fields_of(high);
  EXPECT_LT(h[0], -100);
  EXPECT_NEAR(h[1], 103000, 1e-6);  // the altimeter reads 0 where the pressure is QNH
}

// What an altimeter set to a setting reads at rows of every kind: the
// pressure altitude of the row's pressure less that of the setting,
// H_p(p) = (T0/L)·(1 - (p/p0)^(R*·L/(g0·M0))) in the troposphere.
TEST(AtmtableRows, WhatTheAltimeterReads) {
  const auto pressure_altitude = [](double p) {
    return 288.15 / 0.0065 * (1 - std::pow(p / 101325, 8314.32 * 0.0065 / (9.80665 * 28.9644)));
  };
  const double setting = 103000;  // 1030 hPa
  struct Case {
    const char* name;
    std::vector<std::string> args;
    double ia;  // in the column's unit
  };
  const Case cases[] = {
      {"a pressure", {"--pressure", "--qnh", "1030hPa", "1013.25hPa"},
       -pressure_altitude(setting)},
      {"a pressure at its own setting", {"--pressure", "--qnh", "1013.25hPa", "900hPa"},
       pressure_altitude(90000)},
      {"a flight level, in flight levels", {"--qnh", "1030hPa", "FL100"},
       100 - pressure_altitude(setting) / 30.48},
      {"a geopotential altitude", {"--geopotential", "--qnh", "1013.25hPa", "1000"}, 1000},
      // A geometric altitude: at the standard setting its geopotential
      // altitude r0·Z/(r0 + Z), r0 = 6356766 m; at 1030 hPa that less the
      // setting's pressure altitude.
      {"a geometric altitude", {"--geometric", "--qnh", "1013.25hPa", "1000"},
       6356766.0 * 1000 / 6357766},
      {"a geometric altitude at another setting", {"--geometric", "--qnh", "1030hPa", "1000"},
       6356766.0 * 1000 / 6357766 - pressure_altitude(setting)},
      {"a density", {"--density", "--qnh", "1013.25hPa", "1.2249991558877122"}, 0},
      // The typed indicated altitude, as typed.
      {"an indicated altitude", {"--qnh", "1030hPa", "1234.5"}, 1234.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = {"-f", "csv", "--header", "names", "-q", "IA"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Outcome o = run_atmtable(args);
    ASSERT_TRUE(o.exited(0)) << o.err;
    EXPECT_NEAR(column_of(o)[0], c.ia, 1e-6);
  }
  // --qnh adds the column to a list that does not name it.
  const Outcome added = run_atmtable({"-f", "csv", "-q", "Z", "--qnh", "1013.25hPa", "0"});
  ASSERT_TRUE(added.exited(0)) << added.err;
  EXPECT_EQ(added.out.substr(0, added.out.find('\n')), "Z (m),IA (m')");
}

// A density on a day with an offset is answered: where that day has it
// (rho = p·M0/(R*·T) at sea level on ISA+15, worked by hand).
TEST(AtmtableRows, DensityOnAnOffsetDay) {
  const Outcome o = run_atmtable({"-f", "csv", "--header", "names", "--density", "--offset",
                                  "15", "-q", "Z,T,rho", "1.1643856400100423"});
  ASSERT_TRUE(o.exited(0)) << o.err;
  const std::vector<double> f = fields_of(o);
  EXPECT_NEAR(f[0], 0, 1e-6);
  EXPECT_NEAR(f[1], 303.15, 1e-9);
  EXPECT_EQ(f[2], 1.1643856400100423);
}

// A row outside the standard: left out and counted, or its input and empty
// fields; never a silent hole under the default, which refuses the run.
TEST(AtmtableRows, RowsOutsideTheStandard) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* out;
    const char* err;
  };
  static const Case cases[] = {
      {"skip",
       {"--outside", "skip", "-f", "csv", "-q", "Z,T", "999000:1001000:1000"},
       "Z (m),T (K)\n999000,999.9996809950378\n1000000,999.9996855981118\n",
       "atmtable: 1 row was outside the standard and left out\n"},
        // No offset day from 86 km up, 86 km included.
      {"skip, an offset from 86 km",
       {"--outside", "skip", "-f", "csv", "-q", "Z", "--offset", "10", "85000:87000:1000"},
       "Z (m)\n85000\n", "atmtable: 2 rows were outside the standard and left out\n"},
      {"blank in csv",
       {"--outside", "blank", "-f", "csv", "-q", "Z,T", "1000000", "1000001"},
       "Z (m),T (K)\n1000000,999.9996855981118\n1000001,\n", ""},
      {"blank in tsv",
       {"--outside", "blank", "-f", "tsv", "-q", "T,Z", "--", "-6000"},
       "T (K)\tZ (m)\n\t-6000\n", ""},
      {"blank in json",
       {"--outside", "blank", "-f", "json", "-q", "Z,T,layer", "2000000"},
       "{\"Z\":2000000,\"T\":null,\"layer\":null}\n", ""},
      {"blank in text",
       {"--outside", "blank", "-q", "Z,T", "2000000"},
       "            Z              T\n"
       "            m              K\n"
       "      2000000              -\n", ""},
      {"blank: airspeeds the relations refuse",
       {"--outside", "blank", "-f", "csv", "--mach", "1", "-q", "Z,Mach", "0", "90000"},
       "Z (m),Mach\n0,1\n90000,\n", ""},
      {"a Mach number as pilots write it",
       {"-f", "csv", "--mach", "M0.8", "-q", "Z,Mach", "0"}, "Z (m),Mach\n0,0.8\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome o = run_atmtable(c.args);
    EXPECT_TRUE(o.exited(0)) << o.err;
    EXPECT_EQ(o.out, c.out);
    EXPECT_EQ(o.err, c.err);
  }
}

}  // namespace
}  // namespace table_test
