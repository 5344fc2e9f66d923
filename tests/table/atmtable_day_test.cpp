// atmtable on a day that is not standard: --hydrostatic with --offset,
// --day FILE, and --qnh with --elevation for the true altitude TA. Expected
// values are worked here from the troposphere's closed forms.
#include "run_atmtable.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace table_test {
namespace {

constexpr double k = 9.80665 * 28.9644 / 8314.32;

// The numbers of the csv's second line.
std::vector<double> fields_of(const Outcome& o) {
  std::istringstream in(o.out);
  std::string line;
  std::getline(in, line);
  std::getline(in, line);
  std::vector<double> values;
  std::istringstream row(line);
  for (std::string field; std::getline(row, field, ',');) {
    double x = std::nan("");
    std::from_chars(field.data(), field.data() + field.size(), x);
    values.push_back(x);
  }
  return values;
}

// A file of `text` in the test's directory, removed at the end.
struct File {
  std::string path;
  explicit File(const std::string& name, const std::string& text) : path(name) {
    std::ofstream(path) << text;
  }
  ~File() { std::remove(path.c_str()); }
};

TEST(AtmtableDay, HydrostaticHotDayPutsFiveHundredHectopascalsHigher) {
  // ISA+15 from 101325 Pa: (T/303.15)^(k/0.0065) = 50000/101325.
  const Outcome o = run_atmtable({"-f", "csv", "--header", "names", "-q", "H,T",
                                  "--offset", "15", "--hydrostatic", "--pressure", "500hPa"});
  ASSERT_TRUE(o.exited(0)) << o.err;
  const double h = 303.15 / 0.0065 * (1.0 - std::pow(50000.0 / 101325.0, 0.0065 / k));
  const std::vector<double> f = fields_of(o);
  ASSERT_EQ(f.size(), 2u);
  EXPECT_NEAR(f[0], h, 1e-8);
  EXPECT_NEAR(f[0], 5864.62, 0.005);
  EXPECT_NEAR(f[1], 303.15 - 0.0065 * h, 1e-9);
}

TEST(AtmtableDay, FlightLevelIsWhereTheDayHasItsPressure) {
  // FL100 is 3048 m' on the standard's scale, where the troposphere's
  // closed form gives p = 101325·(1 - 0.0065·3048/288.15)^(k/0.0065). On a
  // hydrostatic ISA+15 day the row lies where that day has this pressure:
  // from (T/303.15)^(k/0.0065) = p/101325, higher than 3048 m'.
  const double p = 101325.0 * std::pow(1.0 - 0.0065 * 3048.0 / 288.15, k / 0.0065);
  const double h = 303.15 / 0.0065 * (1.0 - std::pow(p / 101325.0, 0.0065 / k));
  // The row's geopotential altitude H is then in feet, not in FL.
  const Outcome o = run_atmtable({"-f", "csv", "--header", "units", "-q", "H,p",
                                  "--offset", "15", "--hydrostatic", "FL100"});
  ASSERT_TRUE(o.exited(0)) << o.err;
  EXPECT_EQ(o.out.substr(0, o.out.find('\n')), "H (ft'),p (Pa)");
  const std::vector<double> f = fields_of(o);
  ASSERT_EQ(f.size(), 2u);
  EXPECT_NEAR(f[0], h / 0.3048, 1e-6);
  EXPECT_GT(f[0], 10000.0 + 500.0);
  EXPECT_NEAR(f[1] / p, 1.0, 1e-14);
  // A flight level the standard does not reach is refused, not answered.
  const Outcome high = run_atmtable({"--offset", "15", "--hydrostatic", "FL3000"});
  EXPECT_TRUE(high.exited(1)) << high.out;
}

TEST(AtmtableDay, ProfileFileWithUnitsInItsHeadings) {
  // 0 ft at 15 °C to 30000 ft' at -44.4 °C: one lapse, so at 10000 ft'
  // the temperature is on the line and p = p0·(T/T0)^(-k/L).
  const File file("atmtable_day_test_profile.csv",
                  "H (ft),T (degC)\n0,15\n30000,-44.4\n");
  const Outcome o = run_atmtable({"-f", "csv", "--header", "names", "-q", "T,p",
                                  "--geopotential", "--day", file.path, "10000ft"});
  ASSERT_TRUE(o.exited(0)) << o.err;
  const double h1 = 30000 * 0.3048, lapse = (228.75 - 288.15) / h1;
  const double t = 288.15 + lapse * 3048.0;
  const std::vector<double> f = fields_of(o);
  ASSERT_EQ(f.size(), 2u);
  EXPECT_NEAR(f[0], t, 1e-9);
  EXPECT_NEAR(f[1] / (101325.0 * std::pow(t / 288.15, -k / lapse)), 1.0, 1e-13);
  // Beyond the profile, and a bad heading, each say so.
  const Outcome above = run_atmtable({"--geopotential", "--day", file.path, "12000"});
  EXPECT_TRUE(above.exited(1));
  EXPECT_NE(above.err.find("outside the day"), std::string::npos) << above.err;
  const File bad("atmtable_day_test_bad.csv", "H (furlong),T\n0,280\n1,270\n");
  const Outcome refused = run_atmtable({"--day", bad.path, "0"});
  EXPECT_TRUE(refused.exited(2));
  EXPECT_NE(refused.err.find("line 1"), std::string::npos) << refused.err;
  const Outcome missing = run_atmtable({"--day", "no_such_profile.csv", "0"});
  EXPECT_TRUE(missing.exited(2));
  EXPECT_NE(missing.err.find("cannot be read"), std::string::npos) << missing.err;
}

TEST(AtmtableDay, TrueAltitudeOnAColdDay) {
  // ISA-10 with the standard setting at a sea-level station: 1000 m
  // indicated is about 3.5 % lower.
  const Outcome o = run_atmtable({"-f", "csv", "--header", "names", "-q", "IA,TA",
                                  "--offset", "-10", "--qnh", "1013.25hPa", "--elevation", "0",
                                  "1000"});
  ASSERT_TRUE(o.exited(0)) << o.err;
  const std::vector<double> f = fields_of(o);
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0], 1000.0);
  EXPECT_GT(1000.0 - f[1], 34.0);
  EXPECT_LT(1000.0 - f[1], 37.0);
  // The standard day reads true at sea level with the standard setting.
  const Outcome standard = run_atmtable({"-f", "csv", "--header", "names", "-q", "TA",
                                         "--qnh", "1013.25hPa", "--elevation", "0", "3000"});
  ASSERT_TRUE(standard.exited(0)) << standard.err;
  EXPECT_NEAR(fields_of(standard).at(0), 3000.0, 1e-6);
  const Outcome alone = run_atmtable({"--elevation", "300", "1000"});
  EXPECT_TRUE(alone.exited(2));
  EXPECT_NE(alone.err.find("needs --qnh"), std::string::npos) << alone.err;
}

}  // namespace
}  // namespace table_test
