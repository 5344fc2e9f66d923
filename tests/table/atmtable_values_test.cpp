// atmtable's numbers against the library's: csv read back at full
// precision, US customary units against conversions worked from the exact
// definitions, and pressure and density altitudes round trip.
#include "run_atmtable.h"

#include "ussa76/ussa76.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <sstream>

namespace table_test {
namespace {

using ussa76::Quantity;

// Empty fields are kept, because a quantity without a value prints as nothing and the fields after
// it must keep their index: "1,,3" gives "1", "" and "3", and an empty line gives one empty field.
// Quotes have no special meaning here.
std::vector<std::string> split(const std::string& line, char separator) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = line.find(separator, start);
    // On the last field end is npos, so the length end - start is huge and substr cuts it to what
    // is left of the line.
    fields.push_back(line.substr(start, end - start));
    if (end == std::string::npos) return fields;
    start = end + 1;
  }
}

// getline drops each newline and adds no empty line after a final one, so a table of n rows gives
// n + 1 lines with its header. A blank line in the middle would be kept and counted.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

double read_double(const std::string& field) {
  // from_chars leaves x alone when it reads no number, so a bad field returns NaN, which then
  // fails the caller's comparison too.
  double x = std::nan("");
  const auto r = std::from_chars(field.data(), field.data() + field.size(), x);
  // The whole field must be consumed: "1.5x" would otherwise pass as 1.5.
  EXPECT_TRUE(r.ec == std::errc() && r.ptr == field.data() + field.size()) << field;
  return x;
}

// The library's states for each row, and how atmtable was asked for them.
struct CsvCase {
  const char* name;
  std::vector<std::string> args;  // after "-f csv --header names -q all"
  // One state per row printed, in row order, not one per word of args: a range word stands for
  // several.
  std::vector<ussa76::State> states;
  // Converts only the expected states; args must ask for US units itself.
  bool us = false;
  // The VALUEs' own quantity prints the VALUEs as typed, not the library's
  // value at the altitude found for them.
  Quantity echoed_quantity = Quantity::Z;
  // One number per row, in the unit printed. When empty, no column is echoed and echoed_quantity
  // has no effect.
  std::vector<double> echoed = {};
};

// Every field of every row equals the library's double exactly, or is
// empty exactly where the library gives NaN.
void expect_library_values(const CsvCase& c) {
  SCOPED_TRACE(c.name);
  std::vector<std::string> args = {"-f", "csv", "--header", "names", "-q", "all"};
  args.insert(args.end(), c.args.begin(), c.args.end());
  const Outcome o = run_atmtable(args);
  // A failed ASSERT returns from this function only, so the caller goes on to its next case. The
  // size checks below come before the indexing that relies on them.
  ASSERT_TRUE(o.exited(0)) << o.err;
  const std::vector<std::string> lines = lines_of(o.out);
  ASSERT_EQ(lines.size(), c.states.size() + 1);
  const std::vector<std::string> header = split(lines[0], ',');
  ASSERT_EQ(header.size(), ussa76::quantity_count);
  for (std::size_t row = 0; row < c.states.size(); ++row) {
    const ussa76::State& si = c.states[row];
    // Guards the expectation itself: a case whose altitude or pressure the library refuses must
    // not be compared.
    ASSERT_EQ(si.status, ussa76::Status::ok);
    const ussa76::State expected = c.us ? ussa76::to_us_customary(si) : si;
    const std::vector<std::string> fields = split(lines[row + 1], ',');
    ASSERT_EQ(fields.size(), ussa76::quantity_count) << lines[row + 1];
    for (std::size_t q = 0; q < ussa76::quantity_count; ++q) {
      const ussa76::QuantityInfo& info = ussa76::quantities()[q];
      SCOPED_TRACE(std::string(info.short_name) + " in row " + std::to_string(row));
      // Columns are matched by position, so "-q all" has to print them in the order of
      // quantities().
      EXPECT_EQ(header[q], info.short_name);
      // info.field is a pointer to a member of State, which lets one loop read every quantity.
      double want = expected.*(info.field);
      if (!c.echoed.empty() && info.quantity == c.echoed_quantity) want = c.echoed[row];
      // NaN equals nothing, itself included, so it needs its own branch.
      if (std::isnan(want)) {
        EXPECT_EQ(fields[q], "");
      } else {
        // Exact equality, with no tolerance: the text printed must carry enough digits to read
        // back to the same double.
        EXPECT_EQ(read_double(fields[q]), want) << fields[q];
      }
    }
  }
}

std::vector<ussa76::State> geometric(std::initializer_list<double> metres) {
  std::vector<ussa76::State> states;
  for (const double z : metres) states.push_back(ussa76::at_geometric(z));
  return states;
}

TEST(AtmtableValues, CsvReadsBackToTheLibrarysDoubles) {
  // Every layer and segment of the standard, both sides of 86 km, the ends.
  const std::vector<ussa76::State> across = geometric(
      {-5000, -1234.5, 0, 11000, 20000, 32000, 47000, 51000, 71000, 80250, 85999.5, 86000,
       86000.5, 91000, 110000, 120000, 150000, 500000, 999999, 1000000});
  // The US case passes "--in m" so that its words stay metres and the same states serve both unit
  // systems. The range -5:1000:201 in kilometres has six rows: -5, 196, 397, 598, 799 and 1000.
  // Pressures in lbf/ft^2 are divided by us_per_si because from_pressure takes pascals, while
  // their echoed values stay as typed, 2116.2 and 10. On the hot day the altitude comes from the
  // standard atmosphere first, and the offset is applied at that altitude afterwards.
  const CsvCase cases[] = {
      {"geometric metres, SI",
       {"-5000", "-1234.5", "0", "11000", "20000", "32000", "47000", "51000", "71000", "80250",
        "85999.5", "86000", "86000.5", "91000", "110000", "120000", "150000", "500000",
        "999999", "1000000"},
       across},
      {"geometric metres, US customary",
       {"-u", "us", "--in", "m", "-5000", "-1234.5", "0", "11000", "20000", "32000", "47000", "51000",
        "71000", "80250", "85999.5", "86000", "86000.5", "91000", "110000", "120000", "150000",
        "500000", "999999", "1000000"},
       across, true},
      {"a range in kilometres, SI out",
       {"-u", "si", "--in", "km", "-5:1000:201"},
       geometric({-5000, 196000, 397000, 598000, 799000, 1000000})},
      {"feet, SI out",
       {"-u", "si", "--in", "ft", "-16000", "36089", "300000"},
       {ussa76::at_geometric_feet(-16000), ussa76::at_geometric_feet(36089),
        ussa76::at_geometric_feet(300000)}},
      {"geopotential metres",
       {"--geopotential", "-5000", "11000", "84852", "500000"},
       {ussa76::at_geopotential(-5000), ussa76::at_geopotential(11000),
        ussa76::at_geopotential(84852), ussa76::at_geopotential(500000)}},
      {"geopotential feet, SI out",
       {"-u", "si", "--geopotential", "--in", "ft", "36089"},
       {ussa76::at_geopotential_feet(36089)}},
      {"a hot day",
       {"--offset", "15", "0", "20000", "85000"},
       {ussa76::at_geometric(0, 15), ussa76::at_geometric(20000, 15),
        ussa76::at_geometric(85000, 15)}},
      {"pressures",
       {"--pressure", "101325", "5000", "0.01"},
       {ussa76::from_pressure(101325), ussa76::from_pressure(5000), ussa76::from_pressure(0.01)},
       false, Quantity::p, {101325, 5000, 0.01}},
      {"pressures on a hot day: the standard's pressure altitude, 15 K warmer",
       {"--pressure", "--offset", "15", "101325", "5000"},
       {ussa76::at_geometric(ussa76::from_pressure(101325).geometric_altitude, 15),
        ussa76::at_geometric(ussa76::from_pressure(5000).geometric_altitude, 15)},
       false, Quantity::p, {101325, 5000}},
      {"pressures in lbf/ft^2, US units out",
       {"--pressure", "-u", "us", "2116.2", "10"},
       {ussa76::from_pressure(2116.2 / ussa76::info(Quantity::p).us_per_si),
        ussa76::from_pressure(10 / ussa76::info(Quantity::p).us_per_si)},
       true, Quantity::p, {2116.2, 10}},
      {"densities",
       {"--density", "1.225", "1e-6", "1e-12"},
       {ussa76::from_density(1.225), ussa76::from_density(1e-6), ussa76::from_density(1e-12)},
       false, Quantity::rho, {1.225, 1e-6, 1e-12}},
  };
  for (const CsvCase& c : cases) expect_library_values(c);
}

// US customary units from the definitions alone: 1 ft = 0.3048 m,
// 1 lb = 0.45359237 kg, 1 lbf = 1 lb · 9.80665 m/s^2, 1 slug = 1 lbf s^2/ft,
// 1 K = 1.8 degrees R.
constexpr double ft = 0.3048;
// In newtons, about 4.44822.
constexpr double lbf = 0.45359237 * 9.80665;
// In kilograms, about 14.5939.
constexpr double slug = lbf / ft;

struct UsFactor {
  Quantity quantity;
  // Divide an SI value by this to get the US one: 11000 m / 0.3048 = 36089.24 ft.
  double si_per_us;  // one US unit in SI
};
// The order must be that of the columns of "-q all", since the test pairs entry i with field i and
// checks only the count, not the header. For k, W/(m K) is N/(s K), and a degree R is 1/1.8 K,
// hence lbf times 1.8.
const UsFactor us_factors[] = {
    {Quantity::Z, ft},
    {Quantity::H, ft},
    {Quantity::T, 1 / 1.8},
    {Quantity::TM, 1 / 1.8},
    {Quantity::p, lbf / (ft * ft)},
    {Quantity::rho, slug / (ft * ft * ft)},
    {Quantity::g, ft},
    {Quantity::M, 1},                    // kg/kmol unchanged
    {Quantity::Hp, ft},
    {Quantity::sw, lbf / (ft * ft * ft)},
    {Quantity::n, 1 / (ft * ft * ft)},
    {Quantity::V, ft},
    {Quantity::nu, 1},                   // 1/s unchanged
    {Quantity::L, ft},
    {Quantity::a, ft},
    {Quantity::mu, slug / ft},           // slug/(ft s)
    {Quantity::eta, ft * ft},            // ft^2/s
    {Quantity::k, lbf * 1.8},            // lbf/(s degree R)
    {Quantity::nN2, 1 / (ft * ft * ft)},
    {Quantity::nO, 1 / (ft * ft * ft)},
    {Quantity::nO2, 1 / (ft * ft * ft)},
    {Quantity::nAr, 1 / (ft * ft * ft)},
    {Quantity::nHe, 1 / (ft * ft * ft)},
    {Quantity::nH, 1 / (ft * ft * ft)},
};

// The exact comparison above takes its US values from to_us_customary, so a wrong factor shared by
// program and library would pass there. Here the factors are independent of the library.
TEST(AtmtableValues, UsUnitsAreTheHandWorkedConversions) {
  static const double altitudes[] = {0, 11000, 50000, 100000, 600000};
  std::vector<std::string> args = {"-f", "csv", "-u", "us", "--in", "m", "-q", "all"};
  // Through int, because to_string of a double would write "11000.000000"; the altitudes are whole
  // numbers, so nothing is lost.
  for (const double z : altitudes) args.push_back(std::to_string(static_cast<int>(z)));
  const Outcome o = run_atmtable(args);
  ASSERT_TRUE(o.exited(0)) << o.err;
  const std::vector<std::string> lines = lines_of(o.out);
  ASSERT_EQ(lines.size(), std::size(altitudes) + 1);
  for (std::size_t row = 0; row < std::size(altitudes); ++row) {
    const ussa76::State si = ussa76::at_geometric(altitudes[row]);
    const std::vector<std::string> fields = split(lines[row + 1], ',');
    ASSERT_EQ(fields.size(), std::size(us_factors));
    for (std::size_t i = 0; i < std::size(us_factors); ++i) {
      const UsFactor& f = us_factors[i];
      SCOPED_TRACE(std::string(ussa76::info(f.quantity).short_name) + " at " +
                   std::to_string(altitudes[row]));
      const double in_si = si.*(ussa76::info(f.quantity).field);
      if (std::isnan(in_si)) {
        EXPECT_EQ(fields[i], "");
        continue;
      }
      const double want = in_si / f.si_per_us;
      // Room for a few roundings in the last place, as the factor and the division each round. At
      // altitude 0 the tolerance is 0 as well, so Z and H must be exactly 0.
      EXPECT_NEAR(read_double(fields[i]), want, 4e-16 * std::fabs(want)) << fields[i];
    }
  }
}

// The pressure (density) altitude of the standard's own pressure (density)
// at an altitude is that altitude, within `tolerance` metres.
void expect_round_trips(const std::vector<double>& altitudes, double tolerance) {
  // The library gives the pressure or density at each altitude, and the program must find the
  // altitude again from that number alone.
  for (const bool density : {false, true}) {
    SCOPED_TRACE(density ? "density" : "pressure");
    std::vector<std::string> args = {density ? "--density" : "--pressure", "-f", "csv", "-q",
                                     "Z"};
    for (const double z : altitudes) {
      const ussa76::State s = ussa76::at_geometric(z);
      char buf[32];
      const double x = density ? s.density : s.pressure;
      // to_chars writes the shortest text that reads back to the same double, so the word itself
      // adds no error. That takes at most 24 characters, and the string is built from the two
      // pointers because no terminator is written.
      args.emplace_back(buf, std::to_chars(buf, buf + sizeof buf, x).ptr);
    }
    const Outcome o = run_atmtable(args);
    ASSERT_TRUE(o.exited(0)) << o.err;
    const std::vector<std::string> lines = lines_of(o.out);
    ASSERT_EQ(lines.size(), altitudes.size() + 1);
    for (std::size_t row = 0; row < altitudes.size(); ++row) {
      SCOPED_TRACE(altitudes[row]);
      // Z is the only column, so the line is the field and needs no split.
      EXPECT_NEAR(read_double(lines[row + 1]), altitudes[row], tolerance);
    }
  }
}

TEST(AtmtableValues, PressureAndDensityAltitudesRoundTripWithinAMillimetre) {
  expect_round_trips({-5000, -2500, 0, 1000, 11000, 25000, 47000, 60000, 80000, 85900}, 1e-3);
}

// The lists part at 86 km, with 85900 m the highest altitude in the one above and 86100 m the
// lowest here, where the tolerance is ten times as wide.
TEST(AtmtableValues, PressureAndDensityAltitudesRoundTripWithinACentimetreFrom86Km) {
  expect_round_trips({86100, 95000, 120000, 300000, 700000, 999000, 1000000}, 1e-2);
}

// In US units the VALUEs are lbf/ft^2: 2116.2166... lbf/ft^2 is sea level.
TEST(AtmtableValues, UsPressureAltitude) {
  const double sea_level_us = 101325 / (lbf / (ft * ft));
  char buf[32];
  const std::string value(buf, std::to_chars(buf, buf + sizeof buf, sea_level_us).ptr);
  const Outcome o = run_atmtable({"--pressure", "-u", "us", "-f", "csv", "-q", "Z,p", value});
  ASSERT_TRUE(o.exited(0)) << o.err;
  const std::vector<std::string> lines = lines_of(o.out);
  ASSERT_EQ(lines.size(), 2u);
  const std::vector<std::string> fields = split(lines[1], ',');
  ASSERT_EQ(fields.size(), 2u);
  // An absolute tolerance, as a relative one would vanish at zero. Z is in feet here, so this is
  // about 0.3 mm.
  EXPECT_NEAR(read_double(fields[0]), 0.0, 1e-3);
  EXPECT_NEAR(read_double(fields[1]), sea_level_us, 1e-12 * sea_level_us);
}

}  // namespace
}  // namespace table_test
