/*
 * Runs the altitude report for a given height in feet and compares what it prints with fixed
 * texts. report_text captures the standard output of one call, and lines_of splits it where a test
 * looks at single lines. The thirteen lines of the 1000 ft report serve twice: as the whole
 * expected text for that height, and as the source of the lines that do not depend on the
 * altitude. Further tests cover heights far outside the atmosphere, and NaN and the infinities.
 */
#include "calc/report.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string report_text(double ft) {
  testing::internal::CaptureStdout();
  calc::report(ft);
  // The flush comes before the capture is read, so that text still waiting in stdio's buffer is
  // part of the result.
  std::fflush(stdout);
  return testing::internal::GetCapturedStdout();
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

const char* const kReport1000ft[] = {
    "",
    "Altitude = 3.0480E-001 km = 1.8939E-001 mi = 1.0000E+003 ft",
    "Temperature ratio (wrt sl) = 9.9312E-001",
    "Pressure ratio (wrt sl) = 9.6439E-001",
    "Density ratio (wrt sl) = 9.7107E-001",
    "",
    "For sea level values of temperature, pressure, density of:",
    "2.8815E+002 K, 1.0133E+005 N/m^2, 1.2250E+000 kg/m^3",
    "",
    "Temperature = 286.1689 K = 13.0189 C = 55.4340 F ",
    "Pressure = 9.7717E+004 N/m^2 = 1.4173E+001 psi",
    "Density = 1.1896E+000 kg/m^3 = 2.3081E-003 slug/ft^3",
    "Speed of sound = 1220.8367 kph = 758.5946 mph",
};

TEST(Report, DefaultAltitudeLineByLine) {
  const std::string text = report_text(1000.0);
  const auto lines = lines_of(text);
  // Stops the test when the count differs, since the loop below indexes both lists by the same
  // number.
  ASSERT_EQ(lines.size(), std::size(kReport1000ft));
  for (std::size_t k = 0; k < lines.size(); ++k) EXPECT_EQ(lines[k], kReport1000ft[k]) << "line " << k;
  // lines_of cannot show whether the last line was ended, so this is checked on the text.
  EXPECT_EQ(text.back(), '\n');
}

TEST(Report, AltitudeTable) {
  // One height and the fifteen texts it must print, as strings, so that the number of digits and
  // the form of the exponent are tested along with the value.
  struct Row {
    double ft;
    const char *ft_text, *km, *mi, *theta, *delta, *sigma, *k, *c, *f, *pa, *psi, *rho, *slug,
        *kph, *mph;
  };
  // The columns agree with one another within a row: at 50000 ft, 216.6500 K is -56.5000 C, and
  // -56.5 times 1.8 plus 32 is -69.7000 F. Infinite values come out as INF in the exponent-form
  // fields and as inf in the fixed-point ones, so the last row mixes the two.
  static const Row rows[] = {
      {0, "0.0000E+000", "0.0000E+000", "0.0000E+000", "1.0000E+000", "1.0000E+000",
       "1.0000E+000", "288.1500", "15.0000", "59.0000", "1.0133E+005", "1.4696E+001",
       "1.2250E+000", "2.3769E-003", "1225.0552", "761.2159"},
      {1000, "1.0000E+003", "3.0480E-001", "1.8939E-001", "9.9312E-001", "9.6439E-001",
       "9.7107E-001", "286.1689", "13.0189", "55.4340", "9.7717E+004", "1.4173E+001",
       "1.1896E+000", "2.3081E-003", "1220.8367", "758.5946"},
      {36089.24, "3.6089E+004", "1.1000E+001", "6.8351E+000", "7.5229E-001", "2.2403E-001",
       "2.9780E-001", "216.7733", "-56.3767", "-69.4781", "2.2700E+004", "3.2923E+000",
       "3.6480E-001", "7.0783E-004", "1062.5496", "660.2394"},
      {50000, "5.0000E+004", "1.5240E+001", "9.4697E+000", "7.5187E-001", "1.1511E-001",
       "1.5311E-001", "216.6500", "-56.5000", "-69.7000", "1.1664E+004", "1.6917E+000",
       "1.8755E-001", "3.6391E-004", "1062.2474", "660.0516"},
      {100000, "1.0000E+005", "3.0480E+001", "1.8939E+001", "7.8773E-001", "1.0997E-002",
       "1.3960E-002", "226.9848", "-46.1652", "-51.0973", "1.1142E+003", "1.6161E-001",
       "1.7101E-002", "3.3181E-005", "1087.2884", "675.6114"},
      {250000, "2.5000E+005", "7.6200E+001", "4.7348E+001", "7.1509E-001", "1.9423E-005",
       "2.7161E-005", "206.0518", "-67.0982", "-88.7768", "1.9680E+000", "2.8544E-004",
       "3.3273E-005", "6.4560E-008", "1035.9399", "643.7048"},
      // Far above the model: the isothermal top, where the pressure has
      // underflowed to zero (the geopotential altitude tends to the radius).
      {9.3e307, "9.3000E+307", "2.8346E+304", "1.7614E+304", "6.4878E-001", "0.0000E+000",
       "0.0000E+000", "186.9460", "-86.2040", "-123.1672", "0.0000E+000", "0.0000E+000",
       "0.0000E+000", "0.0000E+000", "986.7439", "613.1357"},
      // Below the centre of the earth: the limit of the lowest layer
      // continued downward, where everything grows without bound.
      {-1e8, "-1.0000E+008", "-3.0480E+004", "-1.8939E+004", "INF", "INF", "INF", "inf",
       "inf", "inf", "INF", "INF", "INF", "INF", "inf", "inf"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.ft_text);
    const auto lines = lines_of(report_text(r.ft));
    ASSERT_EQ(lines.size(), 13u);
    // Starts each sum below with a std::string; two plain character pointers cannot be added.
    const std::string s = "";
    EXPECT_EQ(lines[1], s + "Altitude = " + r.km + " km = " + r.mi + " mi = " + r.ft_text + " ft");
    EXPECT_EQ(lines[2], s + "Temperature ratio (wrt sl) = " + r.theta);
    EXPECT_EQ(lines[3], s + "Pressure ratio (wrt sl) = " + r.delta);
    EXPECT_EQ(lines[4], s + "Density ratio (wrt sl) = " + r.sigma);
    // The blank lines and the sea-level reference values are the same for every height, so they
    // are taken from the 1000 ft report.
    for (int k : {0, 5, 6, 7, 8}) EXPECT_EQ(lines[k], kReport1000ft[k]) << "line " << k;
    EXPECT_EQ(lines[9], s + "Temperature = " + r.k + " K = " + r.c + " C = " + r.f + " F ");
    EXPECT_EQ(lines[10], s + "Pressure = " + r.pa + " N/m^2 = " + r.psi + " psi");
    EXPECT_EQ(lines[11], s + "Density = " + r.rho + " kg/m^3 = " + r.slug + " slug/ft^3");
    EXPECT_EQ(lines[12], s + "Speed of sound = " + r.kph + " kph = " + r.mph + " mph");
  }
}

TEST(Report, OutOfRangeAltitudesStillPrintThirteenLines) {
  // Below sea level: a real place, warmer than 15 C.
  auto lines = lines_of(report_text(-1000.0));
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[1], "Altitude = -3.0480E-001 km = -1.8939E-001 mi = -1.0000E+003 ft");
  // rfind from position 0 tests how the line begins. -1000 ft is 304.8 m below sea level, and at
  // about 6.5 K per km that adds some 2 K to 288.15.
  EXPECT_EQ(lines[9].rfind("Temperature = 290.1", 0), 0u) << lines[9];

  // Not a number: the conventional texts, and still every line.
  lines = lines_of(report_text(std::numeric_limits<double>::quiet_NaN()));
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[1], "Altitude = NAN km = NAN mi = NAN ft");
  EXPECT_EQ(lines[2], "Temperature ratio (wrt sl) = NAN");
  // The sea-level reference line must not pick up the NaN of the altitude.
  EXPECT_EQ(lines[7], kReport1000ft[7]);
  EXPECT_EQ(lines[9], "Temperature = nan K = nan C = nan F ");
  EXPECT_EQ(lines[12], "Speed of sound = nan kph = nan mph");

  lines = lines_of(report_text(std::numeric_limits<double>::infinity()));
  ASSERT_EQ(lines.size(), 13u);
  // Just the altitude line is looked at here; the test below compares the complete text for both
  // infinities.
  EXPECT_EQ(lines[1], "Altitude = INF km = INF mi = INF ft");
}

// The report when the altitude is no number (NaN, or an infinity, which the
// scanner gives for a typed number beyond the doubles' range): the model
// leaves NaN in all three ratios, which print without a sign.
TEST(Report, AnAltitudeThatIsNoNumberPrintsNanWithoutASign) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Row {
    const char* what;
    double ft;
    const char* altitude_line;
  };
  // An infinite altitude keeps its sign in its own line, while everything computed from it is NaN.
  // This differs from a huge finite height such as 9.3e307 ft, which still gives a finite
  // temperature.
  static const Row rows[] = {
      {"NaN", std::numeric_limits<double>::quiet_NaN(),
       "Altitude = NAN km = NAN mi = NAN ft"},
      {"+infinity", inf, "Altitude = INF km = INF mi = INF ft"},
      {"-infinity", -inf, "Altitude = -INF km = -INF mi = -INF ft"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const std::string expected = std::string("\n") + r.altitude_line + "\n" +
                                 "Temperature ratio (wrt sl) = NAN\n"
                                 "Pressure ratio (wrt sl) = NAN\n"
                                 "Density ratio (wrt sl) = NAN\n"
                                 "\n"
                                 "For sea level values of temperature, pressure, density of:\n"
                                 "2.8815E+002 K, 1.0133E+005 N/m^2, 1.2250E+000 kg/m^3\n"
                                 "\n"
                                 "Temperature = nan K = nan C = nan F \n"
                                 "Pressure = NAN N/m^2 = NAN psi\n"
                                 "Density = NAN kg/m^3 = NAN slug/ft^3\n"
                                 "Speed of sound = nan kph = nan mph\n";
    // Compares the whole text at once, so the line ends, the space after the last F and a stray
    // "-nan" all count.
    EXPECT_EQ(report_text(r.ft), expected);
  }
}

}  // namespace
