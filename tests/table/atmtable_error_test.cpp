// Every way atmtable refuses a run: the exit status (2 for a bad argument,
// 1 for a VALUE outside the standard or a failed write), one line on
// standard error naming the bad word and what is allowed, and nothing at
// all on standard output.
#include "run_atmtable.h"

#include <gtest/gtest.h>

namespace table_test {
namespace {

// Joins `times` copies of a text, for rows that need long words of multi-byte characters. The
// namespace-scope table below calls it while it is being initialised, so it must not depend on
// other objects that are set up at run time.
std::string repeated(const std::string& text, int times) {
  std::string all;
  // Whole copies are appended, so a two-byte character is never split by this function: 29 copies
  // of "\xc3\xa9" are 58 bytes, which together with a leading "1" make the 59 bytes expected of
  // the cut VALUE below.
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

// One refused run and what it must leave behind. expect_refused takes the same type for both
// tables, so a new kind of refusal needs only a new row, and the row's place in a table decides
// just which test runs it.
struct ErrorCase {
  // Goes into the trace of a failure. Since a table is walked in a single test, this text is what
  // tells its rows apart in the output.
  const char* name;
  // One element is one argument. An empty string is therefore an argument that was given but is
  // empty, which is not the same as one left out: {"--qnh", ""} has to be refused, not ignored. A
  // "--" element ends the options, for VALUEs such as -inf that start with a minus sign.
  std::vector<std::string> args;
  // 2 throughout usage_errors and 1 throughout outside_standard. The line between them is whether
  // the word can be read at all: 1e400 is beyond a double and gives 2, while 1000001 is a good
  // number at which the standard has no air and gives 1.
  int status;
  // Standard error's first line, or its beginning when `prefix` is set
  // (where the rest gives a bound the library computes).
  std::string line;
  // Off by default, so that rows which leave it out are compared in full. With it set, `line` has
  // to end before the first computed digit, as the rows ending in "from " do; anything after that
  // point goes unchecked.
  bool prefix = false;
};

// Literals such as "\xc2\xb0""C" are split because a hexadecimal escape takes every hex digit that
// follows, and C would become part of it. The row limit counts both ends of a range: 0:1e7:1 has
// 10000001 rows, one too many, while 0:5e6:1 has 5000001 and is refused only when given twice, for
// 10000002 together. Words are cut to 60 bytes when shown, so the long --quantities text keeps
// "Z," and 58 of its y's.
const ErrorCase usage_errors[] = {
    {"unknown long option", {"--colour", "0"}, 2,
     "atmtable: unknown option '--colour'; allowed: the options of atmtable --help "
     "(a VALUE after -- may start with -)"},
    {"unknown short option", {"-x", "0"}, 2,
     "atmtable: unknown option '-x'; allowed: the options of atmtable --help "
     "(a VALUE after -- may start with -)"},
    {"option without its value", {"0", "--format"}, 2,
     "atmtable: --format: 1 required FORMAT missing; see atmtable --help"},
    {"unknown quantity", {"-q", "Z,Temp", "0"}, 2,
     "atmtable: unknown quantity 'Temp' in --quantities 'Z,Temp'; allowed: a comma-separated "
     "list of Z,H,T,TM,p,rho,g,M,Hp,sw,n,V,nu,L,a,mu,eta,k,nN2,nO,nO2,nAr,nHe,nH,theta,delta,sigma,layer,DA,CAS,EAS,TAS,Mach,qc,q,IA,TA, each with an optional :UNIT, or all"},
    {"quantity names are case-sensitive", {"-q", "z", "0"}, 2,
     "atmtable: unknown quantity 'z' in --quantities 'z'; allowed: a comma-separated "
     "list of Z,H,T,TM,p,rho,g,M,Hp,sw,n,V,nu,L,a,mu,eta,k,nN2,nO,nO2,nAr,nHe,nH,theta,delta,sigma,layer,DA,CAS,EAS,TAS,Mach,qc,q,IA,TA, each with an optional :UNIT, or all"},
    {"empty quantity in the list", {"-q", "Z,", "0"}, 2,
     "atmtable: empty quantity name in --quantities 'Z,'; allowed: a comma-separated "
     "list of Z,H,T,TM,p,rho,g,M,Hp,sw,n,V,nu,L,a,mu,eta,k,nN2,nO,nO2,nAr,nHe,nH,theta,delta,sigma,layer,DA,CAS,EAS,TAS,Mach,qc,q,IA,TA, each with an optional :UNIT, or all"},
    {"VALUE not a number", {"0", "one"}, 2,
     "atmtable: VALUE 'one' is not a number; allowed: a finite number or a range FROM:TO:STEP"},
    {"VALUE infinite", {"inf"}, 2,
     "atmtable: VALUE 'inf' is not a number; allowed: a finite number or a range FROM:TO:STEP"},
    {"control characters shown, not sent", {"1\n\x1b[2J\\"}, 2,
     "atmtable: VALUE '1\\x0a\\x1b[2J\\x5c' has unknown unit '\\x0a\\x1b[2J\\x5c'; allowed: "
     "m (metre, meter, metres, meters), km, ft (foot, feet), mi (mile, miles), FL (the VALUEs are altitudes)"},
    {"VALUE minus infinity", {"--", "-inf"}, 2,
     "atmtable: VALUE '-inf' is not a number; allowed: a finite number or a range FROM:TO:STEP"},
    {"flight levels mixed with geometric altitudes", {"FL350", "10000"}, 2,
     "atmtable: VALUE 'FL350' is a flight level, a geopotential altitude; allowed: every "
     "VALUE in FL, or --geopotential for the others"},
    {"VALUE empty", {""}, 2,
     "atmtable: VALUE '' is empty; allowed: a finite number or a range FROM:TO:STEP"},
    {"VALUE beyond the doubles", {"1e400"}, 2,
     "atmtable: VALUE '1e400' is beyond the largest double; allowed: a finite number or a range "
     "FROM:TO:STEP"},
    // How an unknown unit is shown, and a flight level without its number.
    {"VALUE with an unknown unit", {"5~"}, 2,
     "atmtable: VALUE '5~' has unknown unit '~'; allowed: m (metre, meter, metres, meters), km, "
     "ft (foot, feet), mi (mile, miles), FL (the VALUEs are altitudes)"},
    {"a flight level without its number as a pressure", {"--pressure", "FL"}, 2,
     "atmtable: VALUE 'FL' is not a number; allowed: a finite number or a range FROM:TO:STEP"},
    {"a flight level as a pressure", {"--pressure", "FL350"}, 2,
     "atmtable: VALUE 'FL350' has unit 'FL' of length, not of pressure; allowed: Pa, hPa (mb, "
     "mbar, millibar), kPa, inHg, mmHg, psi (lbf/in^2, lbf/in2, lbf/in\xc2\xb2), lbf/ft^2 "
     "(lbf/ft2, lbf/ft\xc2\xb2, psf) (the VALUEs are pressures)"},
    {"range with two parts", {"0:100"}, 2,
     "atmtable: VALUE '0:100' is not a number; allowed: a finite number or a range "
     "FROM:TO:STEP"},
    {"range with four parts", {"0:100:10:1"}, 2,
     "atmtable: VALUE '0:100:10:1' is not a number; allowed: a finite number or a range "
     "FROM:TO:STEP"},
    {"range with a bad STEP", {"0:100:x"}, 2,
     "atmtable: VALUE '0:100:x' is not a number; allowed: a finite number or a range "
     "FROM:TO:STEP"},
    {"STEP 0", {"0:100:0"}, 2,
     "atmtable: VALUE '0:100:0' has STEP 0; allowed: a range FROM:TO:STEP with a nonzero STEP"},
    {"STEP negative going up", {"0:100:-10"}, 2,
     "atmtable: VALUE '0:100:-10' has a STEP of the wrong sign; allowed: a STEP that leads "
     "from FROM to TO (negative to count down)"},
    {"STEP positive going down", {"--", "0:-100:10"}, 2,
     "atmtable: VALUE '0:-100:10' has a STEP of the wrong sign; allowed: a STEP that leads "
     "from FROM to TO (negative to count down)"},
    {"one range of more than 10^7 rows", {"0:1e7:1"}, 2,
     "atmtable: VALUE '0:1e7:1' makes the table longer than 10000000 rows; allowed: at most "
     "10000000 rows in all"},
    {"a step so small the count overflows", {"0:1:1e-300"}, 2,
     "atmtable: VALUE '0:1:1e-300' makes the table longer than 10000000 rows; allowed: at "
     "most 10000000 rows in all"},
    {"more than 10^7 rows together", {"0:5e6:1", "0:5e6:1"}, 2,
     "atmtable: VALUE '0:5e6:1' makes the table longer than 10000000 rows; allowed: at most "
     "10000000 rows in all"},
    {"no VALUE", {"-q", "Z"}, 2,
     "atmtable: no VALUE given; usage: atmtable [options] VALUE... (see --help)"},
    {"unknown --in", {"--in", "parsec", "0"}, 2,
     "atmtable: unknown unit 'parsec' for --in; allowed: a unit of the VALUEs' kind, m (metre, meter, metres, meters), km, ft (foot, feet), mi (mile, miles), FL for "
     "altitudes"},
    {"--in of another kind than the VALUEs", {"--pressure", "--in", "ft", "1000"}, 2,
     "atmtable: --in has unit 'ft' of length, not of pressure; allowed: Pa, hPa (mb, mbar, millibar), kPa, inHg, mmHg, psi (lbf/in^2, lbf/in2, lbf/in\xc2\xb2), lbf/ft^2 (lbf/ft2, lbf/ft\xc2\xb2, psf) (the VALUEs "
     "are pressures)"},
    {"unknown --units", {"-u", "imperial", "0"}, 2,
     "atmtable: unknown units 'imperial' for --units; allowed: si, us, aviation"},
    {"unknown --format", {"-f", "xml", "0"}, 2,
     "atmtable: unknown format 'xml' for --format; allowed: text, csv, tsv, json"},
    // A word list's own names only, not the numbers CLI11 keeps them as.
    {"--format by number", {"-f", "1", "0"}, 2,
     "atmtable: unknown format '1' for --format; allowed: text, csv, tsv, json"},
    {"--units by number", {"-u", "0", "0"}, 2,
     "atmtable: unknown units '0' for --units; allowed: si, us, aviation"},
    {"--in by number", {"--in", "2", "0"}, 2,
     "atmtable: unknown unit '2' for --in; allowed: a unit of the VALUEs' kind, m (metre, meter, metres, meters), km, ft (foot, feet), mi (mile, miles), FL for "
     "altitudes"},
    {"--digits in hexadecimal", {"--digits", "0x10", "0"}, 2,
     "atmtable: --digits '0x10' is not allowed; allowed: a whole number from 1 to 17"},
    {"--in with densities", {"--in", "km", "--density", "1"}, 2,
     "atmtable: --in has unit 'km' of length, not of density; allowed: kg/m^3 (kg/m3, kg/m\xc2\xb3), g/m^3 (g/m3, g/m\xc2\xb3), slug/ft^3 (slug/ft3, slug/ft\xc2\xb3) (the VALUEs "
     "are densities)"},
    {"geopotential densities", {"--density", "--geopotential", "1"}, 2,
     "atmtable: --density cannot be used with --geopotential; allowed: one of "
     "--geometric, --geopotential, --pressure, --density"},
    // A pasted page is cut to a readable length, in the VALUE and in --quantities.
    {"a very long VALUE", {std::string(130000, 'x')}, 2,
     ("atmtable: VALUE '" + std::string(60, 'x') +
      "...' is not a number; allowed: a finite number or a range FROM:TO:STEP")
},
    {"a very long quantity", {"-q", "Z," + std::string(130000, 'y'), "0"}, 2,
     ("atmtable: unknown quantity '" + std::string(60, 'y') + "...' in --quantities 'Z," +
      std::string(58, 'y') + "...'; allowed: a comma-separated list of Z,H,T,TM,p,rho,g,M,Hp,"
      "sw,n,V,nu,L,a,mu,eta,k,nN2,nO,nO2,nAr,nHe,nH,theta,delta,sigma,layer,DA,CAS,EAS,TAS,"
      "Mach,qc,q,IA,TA, each with an optional :UNIT, or all")},
    // Cut where a character starts: 59 bytes, not inside the 30th "é".
    {"a long word cut between characters", {"1" + repeated("\xc3\xa9", 40)}, 2,
     "atmtable: VALUE '1" + repeated("\xc3\xa9", 29) + "...' has unknown unit '" +
         repeated("\xc3\xa9", 30) + "...'; allowed: m (metre, meter, metres, meters), km, ft (foot, feet), mi (mile, miles), FL (the VALUEs are altitudes)"},
    // Units on VALUEs and columns, and the options of the day's air.
    {"a VALUE of another kind", {"1013hPa"}, 2,
     "atmtable: VALUE '1013hPa' has unit 'hPa' of pressure, not of length; allowed: m (metre, meter, metres, meters), km, ft (foot, feet), mi (mile, miles), FL "
     "(the VALUEs are altitudes)"},
    {"a range in two units", {"0ft:1km:1ft"}, 2,
     "atmtable: VALUE '0ft:1km:1ft' has parts in different units; allowed: one unit for a "
     "whole range"},
    {"a column unit of another dimension", {"-q", "T:kt", "0"}, 2,
     "atmtable: quantity 'T' in --quantities has unit 'kt' of speed, not of temperature; "
     "allowed: K (kelvin), degC (C, \xc2\xb0""C, \xe2\x84\x83, celsius), degF (F, \xc2\xb0""F, "
     "\xe2\x84\x89, fahrenheit), degR (R, \xc2\xb0""R, rankine)"},
    {"a column without units to choose", {"-q", "g:ft/s", "0"}, 2,
     "atmtable: quantity 'g' in --quantities has no unit to choose; allowed: :UNIT after a "
     "length, speed, pressure, temperature or density"},
    {"two airspeeds", {"--mach", "0.5", "--cas", "100", "0"}, 2,
     "atmtable: --mach cannot be used with --cas; allowed: one airspeed, --cas, --eas, --tas "
     "or --mach"},
    {"airspeed columns without an airspeed", {"-q", "Z,CAS", "0"}, 2,
     "atmtable: the airspeed columns (CAS, EAS, TAS, Mach, qc, q) need one airspeed; "
     "allowed: --cas, --eas, --tas or --mach V"},
    {"a speed of another dimension", {"--cas", "5hPa", "0"}, 2,
     "atmtable: --cas '5hPa' has unit 'hPa' of pressure, not of speed; allowed: m/s (mps), kt "
     "(kts, knot, knots, kn), km/h (kmh, kph), mph (mi/h), ft/s (fps)"},
    {"a negative speed", {"--tas", "-5kt", "0"}, 2,
     "atmtable: --tas '-5kt' is negative; allowed: a speed of 0 or more"},
    {"a Mach number beyond the relations", {"--mach", "6", "0"}, 2,
     "atmtable: --mach '6' is not allowed; allowed: a Mach number from 0 to 5"},
    {"a Mach number with a unit", {"--mach", "0.8kt", "0"}, 2,
     "atmtable: --mach '0.8kt' is not allowed; allowed: a Mach number from 0 to 5"},
    {"a dew point without the air's temperature", {"--dewpoint", "10C", "0"}, 2,
     "atmtable: --dewpoint needs --oat; allowed: --oat T --dewpoint T"},
    {"a dew point above the air's temperature", {"--oat", "10C", "--dewpoint", "20C", "0"}, 2,
     "atmtable: --dewpoint '20C' is above --oat '10C' or at or below absolute zero; allowed: "
     "a dew point from above 0 K to the air's temperature"},
    {"an air temperature and an offset", {"--oat", "30C", "--offset", "5", "0"}, 2,
     "atmtable: --oat cannot be used with --offset; allowed: one of them (the air's "
     "temperature, or its difference from the standard's)"},
    {"an air temperature with densities", {"--oat", "30C", "--density", "1"}, 2,
     "atmtable: --oat cannot be used with --density; a density altitude is the standard's own"},
    {"an air temperature below absolute zero", {"--oat", "-300C", "0"}, 2,
     "atmtable: --oat '-300C' is at or below absolute zero; allowed: a temperature above 0 K"},
    {"an air temperature that is no temperature", {"--oat", "warm", "0"}, 2,
     "atmtable: --oat 'warm' is not a number; allowed: a finite number with an optional unit "
     "(K (kelvin), degC (C, \xc2\xb0""C, \xe2\x84\x83, celsius), degF (F, \xc2\xb0""F, \xe2\x84\x89, "
     "fahrenheit), degR (R, \xc2\xb0""R, rankine))"},
    {"an altimeter setting the standard does not reach", {"--qnh", "3000hPa", "0"}, 2,
     "atmtable: --qnh '3000hPa' is outside the standard; allowed: a pressure the standard "
     "reaches below 86 km, from ", true},
    {"--header with text", {"--header", "names", "0"}, 2,
     "atmtable: --header is for csv and tsv; text tables show names and units on two lines, "
     "json keys are the names"},
    {"unknown --header", {"-f", "csv", "--header", "none", "0"}, 2,
     "atmtable: unknown header 'none' for --header; allowed: units, names"},
    {"unknown --outside", {"--outside", "maybe", "0"}, 2,
     "atmtable: unknown choice 'maybe' for --outside; allowed: error, skip, blank"},
    {"--digits 0", {"--digits", "0", "0"}, 2,
     "atmtable: --digits '0' is not allowed; allowed: a whole number from 1 to 17"},
    {"--digits 18", {"--digits", "18", "0"}, 2,
     "atmtable: --digits '18' is not allowed; allowed: a whole number from 1 to 17"},
    {"--digits not whole", {"--digits", "2.5", "0"}, 2,
     "atmtable: --digits '2.5' is not allowed; allowed: a whole number from 1 to 17"},
    {"--digits beyond any int", {"--digits", "1e300", "0"}, 2,
     "atmtable: --digits '1e300' is not allowed; allowed: a whole number from 1 to 17"},
    {"--digits far below", {"--digits=-3e9", "0"}, 2,
     "atmtable: --digits '-3e9' is not allowed; allowed: a whole number from 1 to 17"},
    {"--digits with csv", {"-f", "csv", "--digits", "3", "0"}, 2,
     "atmtable: --digits '3' is for text tables; csv, tsv and json always give every digit"},
    {"--offset not a number", {"--offset", "warm", "0"}, 2,
     "atmtable: --offset 'warm' is not a number; allowed: a finite number with an optional unit "
     "(K (kelvin), degC (C, \xc2\xb0""C, \xe2\x84\x83, celsius), degF (F, \xc2\xb0""F, \xe2\x84\x89, "
     "fahrenheit), degR (R, \xc2\xb0""R, rankine))"},
    {"--offset in a unit of another dimension", {"--offset", "27ft", "0"}, 2,
     "atmtable: --offset '27ft' has unit 'ft' of length, not of temperature_difference; allowed: "
     "K (kelvin), degC (C, \xc2\xb0""C, \xe2\x84\x83, celsius), degF (F, \xc2\xb0""F, \xe2\x84\x89, "
     "fahrenheit), degR (R, \xc2\xb0""R, rankine)"},
    // A bare number in the unit the face states that no air has: refused,
    // with the unit it was read in and the one it makes sense in.
    {"a bare altimeter setting in pascals", {"--qnh", "1003", "-q", "H", "3000ft"}, 2,
     "atmtable: --qnh '1003': 1003 Pa is not an altimeter setting (850 to 1100 hPa); did you "
     "mean 1003hPa?"},
    {"a bare altimeter setting in the us system", {"-u", "us", "--qnh", "29.92", "-q", "H",
                                                   "3000ft"},
     2,
     "atmtable: --qnh '29.92': 29.92 lbf/ft^2 is not an altimeter setting (850 to 1100 hPa); "
     "did you mean 29.92inHg?"},
    {"a bare altimeter setting in inches read in hectopascals",
     {"-u", "aviation", "--qnh", "29.92", "0"}, 2,
     "atmtable: --qnh '29.92': 29.92 hPa is not an altimeter setting (850 to 1100 hPa); did "
     "you mean 29.92inHg?"},
    {"a bare air temperature in kelvin", {"--oat", "32", "--dewpoint", "15", "-q", "DA",
                                          "5000ft"},
     2,
     "atmtable: --oat '32': 32 K is not an air temperature (150 to 350 K); did you mean 32C?"},
    {"a bare dew point in kelvin", {"--oat", "32C", "--dewpoint", "15", "0"}, 2,
     "atmtable: --dewpoint '15': 15 K is not a dew point (150 to 350 K); did you mean 15C?"},
    {"a bare air temperature in the us system", {"-u", "us", "--oat", "80", "0"}, 2,
     "atmtable: --oat '80': 80 degR is not an air temperature (150 to 350 K); did you mean "
     "80F?"},
    // An empty value is given, and refused: never taken for "not given".
    {"empty --qnh", {"--qnh", "", "-q", "Z", "1000"}, 2,
     "atmtable: --qnh '' is empty; allowed: a finite number with an optional unit (Pa, hPa (mb, "
     "mbar, millibar), kPa, inHg, mmHg, psi (lbf/in^2, lbf/in2, lbf/in\xc2\xb2), lbf/ft^2 "
     "(lbf/ft2, lbf/ft\xc2\xb2, psf))"},
    {"empty --oat", {"--oat", "", "0"}, 2,
     "atmtable: --oat '' is empty; allowed: a finite number with an optional unit (K (kelvin), "
     "degC (C, \xc2\xb0""C, \xe2\x84\x83, celsius), degF (F, \xc2\xb0""F, \xe2\x84\x89, "
     "fahrenheit), degR (R, \xc2\xb0""R, rankine))"},
    {"empty --dewpoint", {"--oat", "30C", "--dewpoint", "", "0"}, 2,
     "atmtable: --dewpoint '' is empty; allowed: a finite number with an optional unit (K "
     "(kelvin), degC (C, \xc2\xb0""C, \xe2\x84\x83, celsius), degF (F, \xc2\xb0""F, "
     "\xe2\x84\x89, fahrenheit), degR (R, \xc2\xb0""R, rankine))"},
    {"empty --cas", {"--cas", "", "0"}, 2,
     "atmtable: --cas '' is empty; allowed: a finite number with an optional unit (m/s (mps), "
     "kt (kts, knot, knots, kn), km/h (kmh, kph), mph (mi/h), ft/s (fps))"},
    {"empty --eas", {"--eas", "", "0"}, 2,
     "atmtable: --eas '' is empty; allowed: a finite number with an optional unit (m/s (mps), "
     "kt (kts, knot, knots, kn), km/h (kmh, kph), mph (mi/h), ft/s (fps))"},
    {"empty --tas", {"--tas", "", "0"}, 2,
     "atmtable: --tas '' is empty; allowed: a finite number with an optional unit (m/s (mps), "
     "kt (kts, knot, knots, kn), km/h (kmh, kph), mph (mi/h), ft/s (fps))"},
    {"empty --mach", {"--mach", "", "0"}, 2,
     "atmtable: --mach '' is empty; allowed: a Mach number from 0 to 5"},
    {"empty --offset", {"--offset", "", "0"}, 2,
     "atmtable: --offset '' is empty; allowed: a finite number with an optional unit (K "
     "(kelvin), degC (C, \xc2\xb0""C, \xe2\x84\x83, celsius), degF (F, \xc2\xb0""F, "
     "\xe2\x84\x89, fahrenheit), degR (R, \xc2\xb0""R, rankine))"},
    {"empty --digits", {"--digits", "", "0"}, 2,
     "atmtable: --digits '' is not allowed; allowed: a whole number from 1 to 17"},
    {"empty --quantities", {"-q", "", "0"}, 2,
     "atmtable: empty quantity name in --quantities ''; allowed: a comma-separated list of "
     "Z,H,T,TM,p,rho,g,M,Hp,sw,n,V,nu,L,a,mu,eta,k,nN2,nO,nO2,nAr,nHe,nH,theta,delta,sigma,"
     "layer,DA,CAS,EAS,TAS,Mach,qc,q,IA,TA, each with an optional :UNIT, or all"},
    // A flight level is a pressure altitude, never a geometric column's unit.
    {"a geometric column in flight levels", {"-q", "Z:FL", "10000"}, 2,
     "atmtable: quantity 'Z' in --quantities cannot be shown in FL, a pressure altitude; "
     "allowed: H:FL, DA:FL or IA:FL"},
    {"the altimeter's reading without its setting", {"-q", "Z,IA", "0"}, 2,
     "atmtable: the IA column (what an altimeter reads) needs its setting; allowed: --qnh P "
     "(1013.25hPa, 29.92inHg)"},
    {"two kinds of VALUE", {"--pressure", "--density", "1"}, 2,
     "atmtable: --density cannot be used with --pressure; allowed: one of --geometric, --geopotential, "
     "--pressure, --density"},
    {"geopotential pressures", {"--geopotential", "--pressure", "1"}, 2,
     "atmtable: --pressure cannot be used with --geopotential; allowed: one of "
     "--geometric, --geopotential, --pressure, --density"},
    {"geometric flight levels", {"--geometric", "FL100"}, 2,
     "atmtable: VALUE 'FL100' is a flight level, a geopotential altitude, not a geometric one; "
     "allowed: --geopotential, or the VALUE in another unit"},
};

// Which value of a range is named depends on the rule it breaks. For the standard's own limits it
// is an end of the range: 999000:1001000:500 names 1001000, though 1000500 is already too high,
// and 1000:-1000:-1000 names -1000, not the 0 before it. For an offset or an airspeed it is the
// first point that fails: 1500 m/s is about Mach 4.41 at 0 m, which passes, but about Mach 5.01 at
// 10000 m, so 10000 is named.
const ErrorCase outside_standard[] = {
    {"above 1000 km", {"0", "1000001"}, 1,
     "atmtable: VALUE '1000001' is outside the standard; allowed: geometric "
     "altitudes from -5000 to 1000000 m"},
    {"below -5 km", {"-5001"}, 1,
     "atmtable: VALUE '-5001' is outside the standard; allowed: geometric "
     "altitudes from -5000 to 1000000 m"},
    {"a range that starts outside the standard", {"0", "-6000:0:500"}, 1,
     "atmtable: VALUE '-6000:0:500' reaches -6000, which is outside the standard; allowed: geometric altitudes from -5000 to 1000000 m"},
    {"a range that ends outside the standard", {"999000:1001000:500"}, 1,
     "atmtable: VALUE '999000:1001000:500' reaches 1001000, which is outside the standard; "
     "allowed: geometric altitudes from -5000 to 1000000 m"},
    {"pressures counting down out of the standard", {"--pressure", "1000:-1000:-1000"}, 1,
     "atmtable: VALUE '1000:-1000:-1000' reaches -1000, which is outside the standard; allowed: pressures "
     "from ", true},
    {"kilometres", {"--in", "km", "1000.5"}, 1,
     "atmtable: VALUE '1000.5' is outside the standard; allowed: geometric "
     "altitudes from -5 to 1000 km"},
    {"feet", {"--in", "ft", "-16405"}, 1,
     "atmtable: VALUE '-16405' is outside the standard; allowed: geometric "
     "altitudes from -16404.199475 to 3280839.895 ft"},
    {"geopotential", {"--geopotential", "900000"}, 1,
     "atmtable: VALUE '900000' is outside the standard; allowed: geopotential "
     "altitudes from ", true},
    {"pressure above the sea-of-5-km pressure", {"--pressure", "2e5"}, 1,
     "atmtable: VALUE '2e5' is outside the standard; allowed: pressures from ",
     true},
    {"pressure zero", {"--pressure", "0"}, 1,
     "atmtable: VALUE '0' is outside the standard; allowed: pressures from ",
     true},
    {"density negative", {"--density", "--", "-1"}, 1,
     "atmtable: VALUE '-1' is outside the standard; allowed: densities from ",
     true},
    {"a range whose span overflows", {"--", "-1e308:1e308:1e308"}, 1,
     "atmtable: VALUE '-1e308:1e308:1e308' reaches -1e+308, which is outside the standard; "
     "allowed: geometric altitudes from -5000 to 1000000 m"},
    {"an offset beyond 1000 K", {"--offset", "1001", "0"}, 1,
     "atmtable: VALUE '0' cannot take --offset 1001; allowed: an offset "
     "from -1000 to 1000 K, only below 86 km, keeping the temperature above 0 K"},
    {"an airspeed above 86 km", {"--cas", "250kt", "0", "90000"}, 1,
     "atmtable: VALUE '90000' is outside what the air-data relations take; allowed: values the "
     "standard reaches below 86 km (static pressures from 0.3734 to 177762 Pa, pressure "
     "altitudes from -5003.94 to 84852 m') and Mach numbers up to 5"},
    // Saturated at 30 degC the air holds 4237 Pa of vapour; at 25 km its
    // pressure is 2549 Pa.
    {"a dew point the air cannot hold high up",
     {"--oat", "30C", "--dewpoint", "30C", "-q", "rho", "25000"}, 1,
     "atmtable: VALUE '25000' is outside what the air-data relations take; allowed: inputs air "
     "can have: pressures and temperatures above 0, speeds of 0 or more, a dew point the air "
     "can hold"},
    {"a TAS beyond Mach 5 high up", {"--tas", "1500", "0:30000:10000"}, 1,
     "atmtable: VALUE '0:30000:10000' reaches 10000, which is outside what the air-data "
     "relations take; allowed: values the standard reaches below 86 km (static pressures "
     "from 0.3734 to 177762 Pa, pressure altitudes from -5003.94 to 84852 m') and Mach numbers "
     "up to 5"},
    {"an air temperature above 86 km", {"--oat", "20C", "90000"}, 1,
     "atmtable: VALUE '90000' cannot take --oat; allowed: an offset from "
     "-1000 to 1000 K, only below 86 km, keeping the temperature above 0 K"},
    {"hectopascals outside the standard", {"--pressure", "2000hPa"}, 1,
     "atmtable: VALUE '2000hPa' is outside the standard; allowed: pressures "
     "from ", true},
    {"an offset above 86 km", {"--offset", "10", "0", "90000"}, 1,
     "atmtable: VALUE '90000' cannot take --offset 10; allowed: an offset "
     "from -1000 to 1000 K, only below 86 km, keeping the temperature above 0 K"},
    {"an offset below absolute zero", {"--offset", "-300", "0"}, 1,
     "atmtable: VALUE '0' cannot take --offset -300; allowed: an offset "
     "from -1000 to 1000 K, only below 86 km, keeping the temperature above 0 K"},
    // A column without a value at a row is no silent blank.
    {"a density altitude for air denser than any standard air",
     {"--oat", "150K", "-q", "DA", "--", "-5000"}, 1,
     "atmtable: VALUE '-5000' has no density altitude (DA): the air there is denser or thinner "
     "than the standard's anywhere from -5 to 86 km; allowed: air the standard's densities "
     "reach"},
    // --oat adds DA, which 1 K air has none of.
    {"an air temperature of 1 K", {"--oat", "1K", "-q", "T", "0"}, 1,
     "atmtable: VALUE '0' has no density altitude (DA): the air there is denser or thinner than "
     "the standard's anywhere from -5 to 86 km; allowed: air the standard's densities reach"},
    // The indicated altitudes a setting allows, in the VALUEs' unit.
    {"an indicated altitude beyond the setting's range", {"--qnh", "1030hPa", "1e7"}, 1,
     "atmtable: VALUE '1e7' is outside the standard; allowed: indicated altitudes from "
     "-4865.42922 to 84990.5525 m"},
    // Below 86 km, where the relations hold: the air of the --oat day
    // there is thinner than the standard's at 86 km.
    {"a density altitude for air thinner than any standard air below 86 km",
     {"--oat", "350K", "-q", "DA", "85999"}, 1,
     "atmtable: VALUE '85999' has no density altitude (DA): the air there is denser or thinner "
     "than the standard's anywhere from -5 to 86 km; allowed: air the standard's densities "
     "reach"},
    // 288.15 K - 250 K is still above zero at sea level, but not from where
    // the temperature falls below 250 K, near 5.9 km: found before any row.
    {"a cold day that fails inside a range", {"--offset", "-250", "0:50000:1000"}, 1,
     "atmtable: VALUE '0:50000:1000' reaches 6000, which cannot take --offset -250; allowed: an offset from -1000 to 1000 K, only below 86 km, keeping the "
     "temperature above 0 K"},
};

// Runs the program once with the row's arguments and checks the status, both output streams and
// the number of lines. The checks are all EXPECTs, so one wrong row reports everything that
// differs and the rows after it still run.
void expect_refused(const ErrorCase& c) {
  SCOPED_TRACE(c.name);
  const Outcome o = run_atmtable(c.args);
  EXPECT_TRUE(o.exited(c.status)) << "wait status " << o.status;
  // Holds even where a good VALUE comes before the bad one, as in {"0", "1000001"}: the row for 0
  // must not appear. The program therefore has to check all its VALUEs before it writes the first
  // line of the table.
  EXPECT_EQ(o.out, "");
  if (c.prefix) {
    // rfind with position 0 can match only at the very start, so this is a test for a prefix. A
    // line that has the text further in, or not at all, gives npos and fails.
    EXPECT_EQ(o.first_err_line().rfind(c.line, 0), 0u) << o.err;
  } else {
    // Compared to the last character, so a change to a unit's aliases, to the list of quantities
    // or to the wording of a message has to be made in these tables too.
    EXPECT_EQ(o.first_err_line(), c.line);
  }
  // The first newline must also be the last character, which rules out a second line as well as a
  // message without its line end. An empty text would pass here, since both sides are then npos;
  // the comparison of the first line above is what catches that.
  EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << "one line: " << o.err;
}

// Several rows put the bad word after a good one, or a good VALUE after a bad option, so the
// message has to pick out the word at fault. Where two options exclude each other, the message
// names both and says what may be used instead.
TEST(AtmtableErrors, BadArgumentsExitTwo) {
  // The "did you mean" rows can be checked by hand. 1003 Pa is 10.03 hPa, far below the 850 to
  // 1100 hPa of an altimeter setting, while 29.92 inHg is about 1013 hPa and fits. Likewise 80
  // degR is about 44 K, outside 150 to 350 K, but 80 degF is about 300 K.
  for (const ErrorCase& c : usage_errors) expect_refused(c);
}

// The limits in a message follow the unit in which the VALUEs are read. The lower limit of -5000 m
// is shown as -5 with --in km and as -16404.199475 with --in ft, so the row with -16405 ft lies
// less than one foot outside.
TEST(AtmtableErrors, OutsideTheStandardExitsOne) {
  for (const ErrorCase& c : outside_standard) expect_refused(c);
}

// The ends a message gives are VALUEs the program takes: rounded to the
// digits shown they stay inside, never just outside (nine digits of
// -5000 m in feet, -16404.1995, lie below -16404.199475...).
TEST(AtmtableErrors, TheAllowedEndsAreTaken) {
  // One entry for each way the limits are worded or converted; the empty one stands for geometric
  // altitudes in metres. Feet are where rounding matters: 1000000 m is 3280839.89501... ft, so the
  // upper end must be shown rounded down, as 3280839.895, and the lower end rounded towards zero.
  const std::vector<std::vector<std::string>> kinds = {
      {},
      {"--in", "km"},
      {"--in", "ft"},
      {"--geopotential"},
      {"--geopotential", "--in", "km"},
      {"--geopotential", "--in", "ft"},
      {"--pressure"},
      {"--pressure", "-u", "us"},
      {"--density"},
      {"--density", "-u", "us"},
  };
  for (const std::vector<std::string>& kind : kinds) {
    // A copy, because the kind's options are needed again below without the VALUE that is refused.
    std::vector<std::string> args = kind;
    // Finite, so it is read as a number, but outside the limits of every kind in the list, even
    // after conversion to SI units. Something like 1e400 would be refused as a bad argument
    // instead, with a message that gives no limits.
    args.push_back("1e300");
    const Outcome refused = run_atmtable(args);
    // An ASSERT, since without this refusal there is no message to take the limits from.
    ASSERT_TRUE(refused.exited(1)) << refused.err;
    // "...; allowed: <what> from A to B <unit>"
    const std::string line = refused.first_err_line();
    // If " from " is missing this is npos, and the search for " to " that starts there finds
    // nothing either, so the single check on `to` covers both.
    const std::size_t from = line.find(" from ");
    const std::size_t to = line.find(" to ", from);
    ASSERT_NE(to, std::string::npos) << line;
    // Looks for the space between the upper limit and its unit. Adding 4 steps over " to " itself,
    // whose leading space would otherwise be found first.
    const std::size_t unit = line.find(' ', to + 4);
    // The offsets 6 and 4 are the lengths of " from " and " to ". From "altitudes from -5000 to
    // 1000000 m" this takes "-5000" and "1000000". The numbers stay text and are handed back
    // exactly as printed; parsing and printing them again could hide a rounding error.
    for (const std::string& end :
         {line.substr(from + 6, to - from - 6), line.substr(to + 4, unit - to - 4)}) {
      SCOPED_TRACE(line + " -> " + end);
      // Starts again from the same options, so the bare number is read in the unit in which the
      // message gave it.
      std::vector<std::string> at_end = kind;
      // The "--" makes sure that a lower limit such as -5000 is taken as a VALUE and not as an
      // option. A single csv column is enough, as only acceptance is checked and not the row
      // itself.
      at_end.insert(at_end.end(), {"-f", "csv", "-q", "Z", "--", end});
      const Outcome taken = run_atmtable(at_end);
      EXPECT_TRUE(taken.exited(0)) << taken.err;
      // Success alone is not enough: a limit the program itself offers must not draw any remark on
      // standard error.
      EXPECT_EQ(taken.err, "");
    }
  }
}

// The arguments are good, so the failure comes from writing alone. The range gives 10001 rows of
// many columns, and a program that ignored failed writes would end with status 0 and leave the
// user with a cut or empty file.
TEST(AtmtableErrors, FullDiskExitsOneWithAMessage) {
  Invocation run;
  run.args = {"-f", "csv", "-q", "all", "0:100000:10"};
  // On Linux this device can be opened like a file, but writes to it fail with ENOSPC, so a full
  // disk can be had without filling one.
  run.stdout_file = "/dev/full";
  const Outcome o = run_invocation(run);
  EXPECT_TRUE(o.exited(1)) << o.status;
  // The whole of standard error is compared, line end included, so the failure has to be reported
  // once and not again for later rows. The words after the second colon are the system's own text
  // for ENOSPC.
  EXPECT_EQ(o.err, "atmtable: cannot write the table: No space left on device\n");
}

// The help text takes a path of its own, with its own message. It is also short enough that it may
// wait in an output buffer until the end, so an error that shows up only when the buffer is
// flushed must still reach the exit status.
TEST(AtmtableErrors, HelpToAFullDiskExitsOne) {
  Invocation run;
  run.args = {"--help"};
  run.stdout_file = "/dev/full";
  const Outcome o = run_invocation(run);
  EXPECT_TRUE(o.exited(1)) << o.status;
  EXPECT_EQ(o.err, "atmtable: cannot write the help text: No space left on device\n");
}

// A reader gone before the first byte, with SIGPIPE ignored: the help text
// and the version end as quietly as a table does.
TEST(AtmtableErrors, ReaderGoneBeforeTheHelpEndsQuietly) {
  // The 0 asks for a one-row table, to hold the help text and the version to the same behaviour as
  // a table.
  for (const char* option : {"--help", "--version", "0"}) {
    SCOPED_TRACE(option);
    Invocation run;
    run.args = {option};
    // With the reading end closed from the start, even the first write fails. Waiting for a line
    // first would be too late for output this short, which could be written in full before the
    // reader leaves.
    run.close_at_start = true;
    // By default SIGPIPE would end the program before it could choose a status. Ignored, the write
    // returns EPIPE, and the program has to tell this error from a full disk: status 0 and no
    // message here, status 1 with a message there.
    run.ignore_sigpipe = true;
    const Outcome o = run_invocation(run);
    EXPECT_TRUE(o.exited(0)) << "wait status " << o.status;
    EXPECT_EQ(o.err, "");
  }
}

// A reader that has what it wanted (`| head -1`) ends a long table at once
// and without a word: by SIGPIPE as a shell leaves it, or with status 0 when
// SIGPIPE is ignored and the write fails with EPIPE instead.
TEST(AtmtableErrors, ReaderLeavingEarlyEndsQuietly) {
  // 1005001 rows, below the limit of 10^7 but far more than a pipe can hold. The program is
  // therefore still writing when the reader leaves; a short table could be finished by then and
  // would prove nothing.
  const std::vector<std::string> long_table = {"-f", "csv", "--header", "names", "-q", "all",
                                               "-5000:1000000:1"};
  // Both settings occur in practice, because an ignored signal stays ignored across exec: a
  // program inherits the choice of whatever started it.
  for (const bool ignored : {false, true}) {
    SCOPED_TRACE(ignored ? "SIGPIPE ignored" : "SIGPIPE default");
    Invocation run;
    run.args = long_table;
    run.close_after_lines = 1;
    run.ignore_sigpipe = ignored;
    const Outcome o = run_invocation(run);
    // With the default action the signal itself must end the run. A program that caught SIGPIPE
    // and exited with 0 would fail this half, just as one that reported EPIPE as an error would
    // fail the other.
    EXPECT_TRUE(ignored ? o.exited(0) : o.killed_by(SIGPIPE)) << "wait status " << o.status;
    EXPECT_EQ(o.err, "");
    // Only the first line is compared, as the reader may have received more than that in the same
    // block. In this run "all" gives 24 columns ending in nH; theta, DA, CAS, IA and others that
    // can be asked for by name are not among them.
    EXPECT_EQ(o.out.substr(0, o.out.find('\n')),
              "Z,H,T,TM,p,rho,g,M,Hp,sw,n,V,nu,L,a,mu,eta,k,nN2,nO,nO2,nAr,nHe,nH");
  }
}

// The same through a real shell pipeline, as a user types it.
TEST(AtmtableErrors, PipeIntoHead) {
  // The single quotes keep a path with spaces in one piece when the shell splits the command into
  // words.
  const std::string command =
      std::string("'") + ATMTABLE_PATH + "' -5000:1000000:1 | head -1";
  const Outcome o = run_shell(command);
  // The status of a plain pipeline is that of its last command, so this 0 is head's and says
  // nothing about how atmtable ended. What speaks for atmtable here is the empty standard error
  // checked next.
  EXPECT_TRUE(o.exited(0)) << o.status;
  EXPECT_EQ(o.err, "");
  // No format or quantities are given, so this also fixes the defaults: a text table of Z, T, p,
  // rho and a, with right-aligned names on the first line. The units stand on a line of their own
  // below, which head has cut off.
  EXPECT_EQ(o.out, "            Z              T              p            rho              a\n");
}

}  // namespace
}  // namespace table_test
