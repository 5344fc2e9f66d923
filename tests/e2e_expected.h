// What a run of atmcalc shows: the banner, the altitude prompt and the
// report, with the report's figures for the altitudes the end-to-end tests
// type, and how long a run may take. Every text here is written out by hand.
#ifndef TESTS_E2E_EXPECTED_H
#define TESTS_E2E_EXPECTED_H

#include <chrono>
#include <string>

namespace e2e {

// A run that is still going after this long is stuck (waiting for input
// it will never get); it is killed rather than left to hang the suite.
constexpr std::chrono::milliseconds kTimeLimit{30000};

constexpr const char* kBanner =
    "ATMOSPHERIC COMPUTATIONS (valid 0 to 86 km)\n"
    "1 km = 3280.84 ft\n";

// One blank after the question mark; the typed line follows on the same line.
constexpr const char* kPrompt = "Altitude [1,000 ft] ? ";

// The whole run at the default altitude, 1000 ft, written out in
// tests/data/atmcalc_run_at_1000ft.txt (the install test runs the installed
// program against the same file).

// The figures that vary with the altitude, as printed.
struct Figures {
  const char* km;
  const char* mi;
  const char* ft;
  const char* theta;
  const char* delta;
  const char* sigma;
  const char* kelvin;
  const char* celsius;
  const char* fahrenheit;
  const char* pascal;
  const char* psi;
  const char* density;
  const char* slug;
  const char* kph;
  const char* mph;
};

inline const Figures kAt1000ft = {
    "3.0480E-001", "1.8939E-001", "1.0000E+003", "9.9312E-001", "9.6439E-001",
    "9.7107E-001", "286.1689",    "13.0189",     "55.4340",     "9.7717E+004",
    "1.4173E+001", "1.1896E+000", "2.3081E-003", "1220.8367",   "758.5946"};

inline const Figures kAt50000ft = {
    "1.5240E+001", "9.4697E+000", "5.0000E+004", "7.5187E-001", "1.1511E-001",
    "1.5311E-001", "216.6500",    "-56.5000",    "-69.7000",    "1.1664E+004",
    "1.6917E+000", "1.8755E-001", "3.6391E-004", "1062.2474",   "660.0516"};

// Far above the model (worked by hand): the isothermal top, with the
// pressure underflowed to zero.
inline const Figures kAt9_3e307ft = {
    "2.8346E+304", "1.7614E+304", "9.3000E+307", "6.4878E-001", "0.0000E+000",
    "0.0000E+000", "186.9460",    "-86.2040",    "-123.1672",   "0.0000E+000",
    "0.0000E+000", "0.0000E+000", "0.0000E+000", "986.7439",    "613.1357"};

// Below the centre of the earth: the lowest layer's limit, infinite.
inline const Figures kAtMinus1e8ft = {
    "-3.0480E+004", "-1.8939E+004", "-1.0000E+008", "INF", "INF", "INF", "inf", "inf",
    "inf",          "INF",          "INF",          "INF", "INF", "inf", "inf"};

// The thirteen report lines; the first is empty and the Temperature line
// ends in a blank.
inline std::string report(const Figures& f) {
  std::string s;
  s += "\n";
  s += std::string("Altitude = ") + f.km + " km = " + f.mi + " mi = " + f.ft + " ft\n";
  s += std::string("Temperature ratio (wrt sl) = ") + f.theta + "\n";
  s += std::string("Pressure ratio (wrt sl) = ") + f.delta + "\n";
  s += std::string("Density ratio (wrt sl) = ") + f.sigma + "\n";
  s += "\n";
  s += "For sea level values of temperature, pressure, density of:\n";
  s += "2.8815E+002 K, 1.0133E+005 N/m^2, 1.2250E+000 kg/m^3\n";
  s += "\n";
  s += std::string("Temperature = ") + f.kelvin + " K = " + f.celsius + " C = " +
       f.fahrenheit + " F \n";
  s += std::string("Pressure = ") + f.pascal + " N/m^2 = " + f.psi + " psi\n";
  s += std::string("Density = ") + f.density + " kg/m^3 = " + f.slug + " slug/ft^3\n";
  s += std::string("Speed of sound = ") + f.kph + " kph = " + f.mph + " mph\n";
  return s;
}

}  // namespace e2e

#endif  // TESTS_E2E_EXPECTED_H
