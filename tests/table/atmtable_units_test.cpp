// Every unit of the units table, in every spelling, through the real
// program: as a column's unit (-q COLUMN:UNIT) against the unit's exact
// factor from its definition, and, for the kinds of VALUE, as a VALUE's
// suffix against the same VALUE given in SI. Factors worked from the
// definitions: 1 ft = 0.3048 m, 1 in = 0.0254 m, 1 mi = 1609.344 m,
// 1 nmi = 1852 m, 1 lb = 0.45359237 kg, 1 lbf = 1 lb · 9.80665 m/s^2,
// 1 slug = 1 lbf s^2/ft, 1 inHg = 3386.389 Pa, 1 mmHg = 133.322387415 Pa,
// 1 degR = 5/9 K, 0 degC = 273.15 K, 0 degF = 459.67 degR.
#include "run_atmtable.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

namespace table_test {
namespace {

constexpr double ft = 0.3048, in = 0.0254, mi = 1609.344, nmi = 1852.0;
constexpr double lbf = 0.45359237 * 9.80665, slug = lbf / ft;

struct UnitCase {
  const char* spelling;
  char dimension;  // l(ength), p(ressure), t(emperature), s(peed), d(ensity)
  double factor;   // SI per unit
  double offset;   // added before the factor (degC, degF)
};

const UnitCase units[] = {
    {"m", 'l', 1, 0}, {"metre", 'l', 1, 0}, {"meter", 'l', 1, 0}, {"metres", 'l', 1, 0},
    {"meters", 'l', 1, 0}, {"km", 'l', 1000, 0}, {"ft", 'l', ft, 0}, {"foot", 'l', ft, 0},
    {"feet", 'l', ft, 0}, {"mi", 'l', mi, 0}, {"mile", 'l', mi, 0}, {"miles", 'l', mi, 0},
    {"FL", 'l', 100 * ft, 0}, {"FT", 'l', ft, 0},
    {"Pa", 'p', 1, 0}, {"hPa", 'p', 100, 0}, {"mb", 'p', 100, 0}, {"mbar", 'p', 100, 0},
    {"millibar", 'p', 100, 0}, {"HPA", 'p', 100, 0}, {"kPa", 'p', 1000, 0},
    {"inHg", 'p', 3386.389, 0}, {"inhg", 'p', 3386.389, 0}, {"mmHg", 'p', 133.322387415, 0},
    {"psi", 'p', lbf / (in * in), 0}, {"lbf/in^2", 'p', lbf / (in * in), 0},
    {"lbf/in2", 'p', lbf / (in * in), 0}, {"lbf/in\u00b2", 'p', lbf / (in * in), 0},
    {"lbf/ft^2", 'p', lbf / (ft * ft), 0}, {"lbf/ft2", 'p', lbf / (ft * ft), 0},
    {"lbf/ft\u00b2", 'p', lbf / (ft * ft), 0}, {"psf", 'p', lbf / (ft * ft), 0},
    {"K", 't', 1, 0}, {"kelvin", 't', 1, 0}, {"degC", 't', 1, 273.15}, {"C", 't', 1, 273.15},
    {"\u00b0C", 't', 1, 273.15}, {"\u2103", 't', 1, 273.15}, {"celsius", 't', 1, 273.15},
    {"degF", 't', 5.0 / 9.0, 459.67}, {"F", 't', 5.0 / 9.0, 459.67},
    {"\u00b0F", 't', 5.0 / 9.0, 459.67}, {"\u2109", 't', 5.0 / 9.0, 459.67},
    {"fahrenheit", 't', 5.0 / 9.0, 459.67}, {"degR", 't', 5.0 / 9.0, 0},
    {"R", 't', 5.0 / 9.0, 0}, {"\u00b0R", 't', 5.0 / 9.0, 0}, {"rankine", 't', 5.0 / 9.0, 0},
    {"m/s", 's', 1, 0}, {"mps", 's', 1, 0}, {"kt", 's', nmi / 3600, 0},
    {"kts", 's', nmi / 3600, 0}, {"KTS", 's', nmi / 3600, 0}, {"knot", 's', nmi / 3600, 0},
    {"knots", 's', nmi / 3600, 0}, {"kn", 's', nmi / 3600, 0}, {"km/h", 's', 1000.0 / 3600, 0},
    {"kmh", 's', 1000.0 / 3600, 0}, {"kph", 's', 1000.0 / 3600, 0}, {"mph", 's', mi / 3600, 0},
    {"mi/h", 's', mi / 3600, 0}, {"ft/s", 's', ft, 0}, {"fps", 's', ft, 0},
    {"kg/m^3", 'd', 1, 0}, {"kg/m3", 'd', 1, 0}, {"kg/m\u00b3", 'd', 1, 0},
    {"g/m^3", 'd', 0.001, 0}, {"g/m3", 'd', 0.001, 0}, {"g/m\u00b3", 'd', 0.001, 0},
    {"slug/ft^3", 'd', slug / (ft * ft * ft), 0}, {"slug/ft3", 'd', slug / (ft * ft * ft), 0},
    {"slug/ft\u00b3", 'd', slug / (ft * ft * ft), 0},
};

// Sea level in SI, from the standard's defining values (a0 = sqrt(1.4·R*·T0/M0)).
constexpr double sea_level_length = 11000;  // a VALUE's Z, m
constexpr double sea_level_p = 101325, sea_level_T = 288.15;
constexpr double sea_level_rho = 1.2249991558877122, sea_level_a = 340.2941077869353;

double only_field(const Outcome& o) {
  const std::size_t start = o.out.find('\n') + 1;
  const std::string field = o.out.substr(start, o.out.find('\n', start) - start);
  double x = std::nan("");
  std::from_chars(field.data(), field.data() + field.size(), x);
  return x;
}

std::string shortest(double x) {
  char buf[32];
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, x).ptr);
}

void expect_close(double got, double want) {
  EXPECT_NEAR(got, want, 4e-16 * std::fabs(want)) << shortest(got) << " vs " << shortest(want);
}

TEST(AtmtableUnits, EveryColumnUnitAgainstItsFactor) {
  for (const UnitCase& u : units) {
    SCOPED_TRACE(u.spelling);
    // A flight level is a pressure altitude: H, at the geopotential VALUE.
    const bool fl = std::string(u.spelling) == "FL";
    const char* column = fl ? "H" : "Z";
    double si = sea_level_length;
    std::vector<std::string> kind;
    if (fl) kind = {"--geopotential"};
    const char* value = "11000";
    switch (u.dimension) {
      case 'p': column = "p"; si = sea_level_p; value = "0"; break;
      case 't': column = "T"; si = sea_level_T; value = "0"; break;
      case 's': column = "a"; si = sea_level_a; value = "0"; break;
      case 'd': column = "rho"; si = sea_level_rho; value = "0"; break;
      default: break;
    }
    std::vector<std::string> args = {"-f", "csv", "--header", "names", "-q",
                                     std::string(column) + ":" + u.spelling, value};
    args.insert(args.begin(), kind.begin(), kind.end());
    const Outcome o = run_atmtable(args);
    ASSERT_TRUE(o.exited(0)) << o.err;
    expect_close(only_field(o), si / u.factor - u.offset);
  }
}

TEST(AtmtableUnits, EveryValueUnitIsTheValueInSi) {
  for (const UnitCase& u : units) {
    if (u.dimension != 'l' && u.dimension != 'p' && u.dimension != 'd') continue;
    SCOPED_TRACE(u.spelling);
    // A VALUE inside the standard in every unit of its kind.
    const double typed = u.dimension == 'l' ? 2 : u.dimension == 'p' ? 1 : 0.001;
    std::vector<std::string> kind;
    if (u.dimension == 'p') kind = {"--pressure"};
    if (u.dimension == 'd') kind = {"--density"};
    std::vector<std::string> with_unit = kind, in_si = kind;
    // A flight level is a pressure altitude: geopotential metres in SI.
    if (std::string(u.spelling) == "FL") in_si.push_back("--geopotential");
    for (auto* args : {&with_unit, &in_si})
      args->insert(args->end(), {"-u", "si", "-f", "csv", "--header", "names", "-q", "Z"});
    with_unit.push_back(shortest(typed) + u.spelling);
    in_si.push_back(shortest(typed * u.factor));
    const Outcome a = run_atmtable(with_unit), b = run_atmtable(in_si);
    ASSERT_TRUE(a.exited(0)) << a.err;
    ASSERT_TRUE(b.exited(0)) << b.err;
    EXPECT_EQ(a.out, b.out);
    // And --in, for a bare VALUE.
    std::vector<std::string> with_in = kind;
    with_in.insert(with_in.end(), {"-u", "si", "-f", "csv", "--header", "names", "-q", "Z",
                                   "--in", u.spelling, shortest(typed)});
    const Outcome c = run_atmtable(with_in);
    ASSERT_TRUE(c.exited(0)) << c.err;
    EXPECT_EQ(c.out, b.out);
  }
}

// A flight level is written before its number, as pilots write it, and is
// a pressure altitude: its hundreds of feet are geopotential.
TEST(AtmtableUnits, FlightLevelsArePressureAltitudes) {
  const Outcome a = run_atmtable({"-f", "csv", "-q", "H", "FL350", "fl0:FL100:FL50"});
  ASSERT_TRUE(a.exited(0)) << a.err;
  EXPECT_EQ(a.out, "H (FL)\n350\n0\n50\n100\n");
  // 35000 ft = 10668 m' of pressure altitude, still in the troposphere:
  // 101325 Pa * (218.808 K / 288.15 K)^(g0*M0/(R* * 6.5e-3)) = 23842.3 Pa.
  const Outcome b = run_atmtable({"-f", "csv", "-u", "si", "-q", "H,p", "FL350"});
  ASSERT_TRUE(b.exited(0)) << b.err;
  ASSERT_EQ(b.out.rfind("H (m'),p (Pa)\n10668,", 0), 0u) << b.out;
  EXPECT_NEAR(std::stod(b.out.substr(b.out.rfind(',') + 1)), 23842.3, 0.05);
  // --in FL and --geopotential with a mix say the same.
  const Outcome c = run_atmtable({"-f", "csv", "-u", "si", "-q", "H,p", "--in", "FL", "350"});
  ASSERT_TRUE(c.exited(0)) << c.err;
  EXPECT_EQ(c.out, b.out);
  const Outcome d = run_atmtable(
      {"-f", "csv", "-u", "si", "-q", "H,p", "--geopotential", "FL350", "10668"});
  ASSERT_TRUE(d.exited(0)) << d.err;
  EXPECT_EQ(d.out, b.out + b.out.substr(b.out.find('\n') + 1));
}

// -u chooses every column's default; without it the altitudes follow the
// VALUEs' unit.
TEST(AtmtableUnits, SystemsAndTheirDefaults) {
  struct Case {
    std::vector<std::string> args;
    const char* header;
  };
  static const Case cases[] = {
      {{"-q", "Z,H,T,p,rho,a,DA,Hp"}, "Z (m),H (m'),T (K),p (Pa),rho (kg/m^3),a (m/s),DA (m'),Hp (m)"},
      {{"-u", "us", "-q", "Z,H,T,p,rho,a,DA,g"},
       "Z (ft),H (ft'),T (R),p (lbf/ft^2),rho (slug/ft^3),a (ft/s),DA (ft'),g (ft/s^2)"},
      {{"-u", "aviation", "-q", "Z,H,T,p,rho,a,DA,g"},
       "Z (ft),H (ft'),T (degC),p (hPa),rho (kg/m^3),a (kt),DA (ft'),g (m/s^2)"},
      {{"-q", "Z,H,DA,Hp,p", "--in", "km"}, "Z (km),H (km),DA (km),Hp (m),p (Pa)"},
      {{"-q", "Z,p", "--pressure", "--in", "inHg"}, "Z (m),p (inHg)"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"-f", "csv"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.push_back(c.args.size() > 3 && c.args[2] == "--pressure" ? "29.92" : "0");
    SCOPED_TRACE(c.header);
    const Outcome o = run_atmtable(args);
    ASSERT_TRUE(o.exited(0)) << o.err;
    EXPECT_EQ(o.out.substr(0, o.out.find('\n')), c.header);
  }
}

}  // namespace
}  // namespace table_test
