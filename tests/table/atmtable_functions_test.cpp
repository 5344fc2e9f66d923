// atmtable as a face of the library's description of functions: every
// function the faces expose is either a column of atmtable's (with the
// words that ask for it) or named here as one that atmtable leaves to the
// other faces. Each column gives its result's value as the function called
// directly, to the bit (to an ulp where atmtable takes another path of the
// libraries to the same number), in the result's SI unit. A function added to
// the description fails here until atmtable's face of it is decided.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "airdata/airdata.h"
#include "run_atmtable.h"

namespace {

struct Face {
  const char* function;
  // atmtable's words (csv, one row) and the column of each result in the
  // description's order; no words: atmtable has no face of it.
  std::vector<std::string> words;
  std::vector<std::string> columns;
  // The same results from the function itself.
  std::vector<double> (*direct)();
  double ulps = 0;  // how far the column may lie from the function
};

double ulp(double x) { return std::nextafter(std::fabs(x), INFINITY) - std::fabs(x); }

std::vector<double> one(const airdata::Value& v) { return {v.value}; }

const double p3000 = airdata::standard_pressure(3000.0).value;
const double t3000 = airdata::standard_temperature(3000.0).value;

const Face faces[] = {
    {"pressure_altitude", {"--pressure", "-q", "H", "50000"}, {"H (m')"},
     [] { return one(airdata::pressure_altitude(50000.0)); }, 1},
    {"standard_pressure", {"--geopotential", "-q", "p", "3000"}, {"p (Pa)"},
     [] { return one(airdata::standard_pressure(3000.0)); }},
    // A station's QNH is a question of the page and the packages.
    {"altimeter_setting", {}, {}, nullptr},
    {"indicated_altitude", {"--pressure", "--qnh", "1020hPa", "-q", "IA", "70000"}, {"IA (m')"},
     [] { return one(airdata::indicated_altitude(70000.0, 102000.0)); }},
    {"pressure_altitude_from_indicated", {"--qnh", "1020hPa", "-q", "H", "1000"}, {"H (m')"},
     [] { return one(airdata::pressure_altitude_from_indicated(1000.0, 102000.0)); }},
    {"density_altitude",
     {"--geopotential", "--oat", "300", "--dewpoint", "290", "-q", "DA", "3000"}, {"DA (m')"},
     [] {
       return one(airdata::density_altitude(
           airdata::humid_air_density(p3000, 300.0, 290.0).value));
     }},
    {"airspeeds",
     {"--geopotential", "--cas", "100", "-q", "CAS,EAS,TAS,Mach,qc,q", "3000"},
     {"CAS (m/s)", "EAS (m/s)", "TAS (m/s)", "Mach", "qc (Pa)", "q (Pa)"},
     [] {
       const airdata::Airspeeds a = airdata::airspeeds(airdata::Speed::cas, 100.0, p3000, t3000);
       return std::vector<double>{a.cas,  a.eas,          a.tas, a.mach, a.impact_pressure,
                                  a.dynamic_pressure};
     }},
};

std::vector<std::string> split(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  for (std::string f; std::getline(in, f, ',');) fields.push_back(f);
  return fields;
}

TEST(AtmtableFunctions, EveryDescribedFunctionIsAColumnOrNamedAsLeftOut) {
  ASSERT_EQ(std::size(faces), airdata::function_count);
  for (std::size_t i = 0; i < airdata::function_count; ++i) {
    const airdata::FunctionInfo& f = airdata::functions()[i];
    SCOPED_TRACE(f.name);
    const Face* face = nullptr;
    for (const Face& c : faces) {
      if (std::string(c.function) == f.name) face = &c;
    }
    ASSERT_NE(face, nullptr) << "no face of it in atmtable, nor named as left out";
    if (face->words.empty()) continue;
    ASSERT_EQ(face->columns.size(), f.result_count);
    std::vector<std::string> args = {"-f", "csv"};
    args.insert(args.end(), face->words.begin(), face->words.end());
    const table_test::Outcome run = table_test::run_atmtable(args);
    ASSERT_EQ(run.status, 0) << run.err;
    std::stringstream lines(run.out);
    std::string header, row;
    std::getline(lines, header);
    std::getline(lines, row);
    const std::vector<std::string> names = split(header), values = split(row);
    ASSERT_EQ(names.size(), values.size());
    const std::vector<double> expected = face->direct();
    for (std::size_t r = 0; r < f.result_count; ++r) {
      SCOPED_TRACE(f.results[r].name);
      // The column shows the result in its SI unit, as the description names it
      // (atmtable may add columns of its own, as --qnh adds IA).
      std::size_t at = 0;
      while (at < names.size() && names[at] != face->columns[r]) ++at;
      ASSERT_LT(at, names.size()) << "no column " << face->columns[r] << " in " << header;
      const std::string unit = f.results[r].dimensionless ? "" : f.results[r].unit;
      EXPECT_NE(names[at].find(unit), std::string::npos);
      // To the bit, but for --pressure's H: atmtable reads a pressure as
      // ussa76's inverse of the standard, its own path, within an ulp.
      const double shown = std::strtod(values[at].c_str(), nullptr);
      EXPECT_LE(std::fabs(shown - expected[r]), face->ulps * ulp(expected[r]))
          << values[at] << " against " << expected[r];
    }
  }
}

}  // namespace
