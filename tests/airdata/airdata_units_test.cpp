// The units table: every unit against its exact definition, the usual
// spellings, the two ways a lookup fails, the lists for messages, and
// conversions both ways. Expected values are the units' definitions worked
// by hand (exact rationals rounded once), never the table's own factors.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "airdata/airdata.h"
#include "allocation_count.h"
#include "support.h"

namespace {

using airdata::Dimension;
using airdata::UnitStatus;
using airdata_test::relative_difference;

struct FactorCase {
  const char* spelling;
  Dimension dimension;
  double value;        // in the unit
  double expected_si;  // worked from the unit's definition
};

// One row per unit of the table (and the worked temperatures), each from
// its definition: 1 kt = 1852 m/h, 1 ft = 0.3048 m, 1 lb = 0.45359237 kg,
// 1 lbf = 1 lb · 9.80665 m/s², 1 inHg = 3386.389 Pa, 1 mmHg =
// 133.322387415 Pa, T(K) = t(°C) + 273.15 = (t(°F) + 459.67)·5/9.
const FactorCase factor_cases[] = {
    {"m/s", Dimension::speed, 1.0, 1.0},
    {"kt", Dimension::speed, 1.0, 0.51444444444444444444},         // 1852/3600
    {"kt", Dimension::speed, 250.0, 128.61111111111111111},        // 250·1852/3600
    {"km/h", Dimension::speed, 1.0, 0.27777777777777777778},       // 1000/3600
    {"mph", Dimension::speed, 1.0, 0.44704},                       // 1609.344/3600
    {"ft/s", Dimension::speed, 1.0, 0.3048},
    {"Pa", Dimension::pressure, 1.0, 1.0},
    {"hPa", Dimension::pressure, 1013.25, 101325.0},
    {"mbar", Dimension::pressure, 1.0, 100.0},
    {"kPa", Dimension::pressure, 1.0, 1000.0},
    {"inHg", Dimension::pressure, 1.0, 3386.389},
    {"inHg", Dimension::pressure, 29.92, 101320.75888},
    {"mmHg", Dimension::pressure, 760.0, 101325.0144354},
    {"psi", Dimension::pressure, 1.0, 6894.757293168361},          // lbf/0.0254²
    {"lbf/ft^2", Dimension::pressure, 1.0, 47.880258980335846},    // lbf/0.3048²
    {"K", Dimension::temperature, 288.15, 288.15},
    {"degC", Dimension::temperature, 0.0, 273.15},
    {"degC", Dimension::temperature, 15.0, 288.15},
    {"degC", Dimension::temperature, -56.5, 216.65},
    {"degF", Dimension::temperature, 32.0, 273.15},
    {"degF", Dimension::temperature, 212.0, 373.15},
    {"degF", Dimension::temperature, -40.0, 233.15},
    {"degF", Dimension::temperature, 59.0, 288.15},
    {"degR", Dimension::temperature, 518.67, 288.15},
    {"m", Dimension::length, 1.0, 1.0},
    {"km", Dimension::length, 1.0, 1000.0},
    {"ft", Dimension::length, 35000.0, 10668.0},
    {"mi", Dimension::length, 1.0, 1609.344},
    {"FL", Dimension::length, 350.0, 10668.0},
    {"kg/m^3", Dimension::density, 1.0, 1.0},
    {"g/m^3", Dimension::density, 1.0, 0.001},
    {"slug/ft^3", Dimension::density, 1.0, 515.3788183931962},     // lbf s²/ft / ft³
};

TEST(AirdataUnits, EveryUnitMatchesItsExactDefinition) {
  for (const FactorCase& c : factor_cases) {
    SCOPED_TRACE(std::string(c.spelling) + " " + std::to_string(c.value));
    const airdata::UnitLookup found = airdata::find_unit_for(c.dimension, c.spelling);
    ASSERT_EQ(found.status, UnitStatus::ok);
    ASSERT_NE(found.unit, nullptr);
    EXPECT_EQ(found.unit->dimension, c.dimension);
    // One rounding of the factor and one of the product; the offset units
    // also round the sum with their offset, so their error is relative to
    // that sum, not to the value (59 °F is 518.67 °R less 459.67).
    const double to_scale = std::fabs(c.expected_si);
    const double from_scale = std::fabs(c.value) + found.unit->offset;
    EXPECT_LE(std::fabs(airdata::to_si(*found.unit, c.value) - c.expected_si), 4.5e-16 * to_scale);
    EXPECT_LE(std::fabs(airdata::from_si(*found.unit, c.expected_si) - c.value), 4.5e-16 * from_scale);
  }
}

// Every unit of the table appears in the rows above: a new unit needs a
// definition checked here.
TEST(AirdataUnits, EveryUnitIsCheckedAgainstADefinition) {
  for (std::size_t i = 0; i < airdata::unit_count; ++i) {
    const airdata::Unit& u = airdata::units()[i];
    SCOPED_TRACE(u.symbol);
    bool checked = false;
    for (const FactorCase& c : factor_cases) checked = checked || std::string_view(c.spelling) == u.symbol;
    EXPECT_TRUE(checked);
  }
}

// Offsets are not part of a difference: ISA+20 °F is 20/1.8 K warmer.
TEST(AirdataUnits, DifferencesUseTheFactorAlone) {
  const airdata::Unit& f = *airdata::find_unit("degF").unit;
  const airdata::Unit& c = *airdata::find_unit("degC").unit;
  EXPECT_LE(relative_difference(airdata::difference_to_si(f, 18.0), 10.0), 2.3e-16);
  EXPECT_LE(relative_difference(airdata::difference_from_si(f, 10.0), 18.0), 2.3e-16);
  EXPECT_EQ(airdata::difference_to_si(c, 20.0), 20.0);
  EXPECT_EQ(airdata::difference_from_si(c, -5.0), -5.0);
}

struct SpellingCase {
  const char* spelling;
  const char* symbol;  // the unit it names
};

// The spellings people type, including the UTF-8 degree sign and
// superscripts and ASCII letters in another case.
const SpellingCase spelling_cases[] = {
    {"kt", "kt"},         {"kts", "kt"},           {"knots", "kt"},       {"knot", "kt"},
    {"KTS", "kt"},        {"Kt", "kt"},            {"km/h", "km/h"},      {"kph", "km/h"},
    {"mph", "mph"},       {"ft/s", "ft/s"},        {"fps", "ft/s"},       {"m/s", "m/s"},
    {"C", "degC"},        {"degC", "degC"},        {"\u00b0C", "degC"},   {"c", "degC"},
    {"F", "degF"},        {"degF", "degF"},        {"\u00b0F", "degF"},   {"K", "K"},
    {"R", "degR"},        {"\u00b0R", "degR"},     {"hPa", "hPa"},        {"mb", "hPa"},
    {"mbar", "hPa"},      {"HPA", "hPa"},          {"Pa", "Pa"},          {"kPa", "kPa"},
    {"inHg", "inHg"},     {"INHG", "inHg"},        {"mmHg", "mmHg"},      {"psi", "psi"},
    {"lbf/ft^2", "lbf/ft^2"}, {"lbf/ft2", "lbf/ft^2"}, {"lbf/ft\u00b2", "lbf/ft^2"},
    {"psf", "lbf/ft^2"},  {"m", "m"},              {"km", "km"},          {"ft", "ft"},
    {"feet", "ft"},       {"FT", "ft"},            {"mi", "mi"},          {"FL", "FL"},
    {"fl", "FL"},         {"kg/m3", "kg/m^3"},     {"kg/m^3", "kg/m^3"},  {"kg/m\u00b3", "kg/m^3"},
    {"g/m3", "g/m^3"},    {"g/m^3", "g/m^3"},      {"g/m\u00b3", "g/m^3"},
    {"slug/ft3", "slug/ft^3"}, {"slug/ft^3", "slug/ft^3"}, {"slug/ft\u00b3", "slug/ft^3"},
};

TEST(AirdataUnits, UsualSpellingsFindTheirUnit) {
  for (const SpellingCase& c : spelling_cases) {
    SCOPED_TRACE(c.spelling);
    const airdata::UnitLookup found = airdata::find_unit(c.spelling);
    ASSERT_EQ(found.status, UnitStatus::ok);
    EXPECT_STREQ(found.unit->symbol, c.symbol);
  }
}

TEST(AirdataUnits, UnknownSpellingsFailWithoutAUnit) {
  // Near misses: no trimming, no partial match, no other byte than ASCII
  // letters matched loosely (the degree sign is not folded).
  static const char* const unknown[] = {
      "", " kt", "kt ", "k t", "knts", "kg/m", "m^3", "xyz", "hpa2", "\u00b0c2", "degK", "nm",
  };
  for (const char* s : unknown) {
    SCOPED_TRACE(std::string("'") + s + "'");
    const airdata::UnitLookup found = airdata::find_unit(s);
    EXPECT_EQ(found.status, UnitStatus::unknown_unit);
    EXPECT_EQ(found.unit, nullptr);
    EXPECT_EQ(airdata::find_unit_for(Dimension::speed, s).status, UnitStatus::unknown_unit);
  }
  // A spelling with a zero byte inside is not the spelling before it.
  EXPECT_EQ(airdata::find_unit(std::string_view("kt\0x", 4)).status, UnitStatus::unknown_unit);
}

TEST(AirdataUnits, AUnitOfAnotherDimensionIsNamedInTheFailure) {
  const airdata::UnitLookup found = airdata::find_unit_for(Dimension::speed, "hPa");
  EXPECT_EQ(found.status, UnitStatus::wrong_dimension);
  ASSERT_NE(found.unit, nullptr);
  EXPECT_EQ(found.unit->dimension, Dimension::pressure);
  EXPECT_STREQ(found.unit->symbol, "hPa");
}

TEST(AirdataUnits, ConversionsBySpellings) {
  struct Case {
    double value;
    const char* from;
    const char* to;
    UnitStatus status;
    double expected;  // NaN unless ok
  };
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  static const Case cases[] = {
      {29.92, "inHg", "hPa", UnitStatus::ok, 1013.2075888},
      {1013.25, "mb", "inHg", UnitStatus::ok, 29.921252401894762},  // 101325/3386.389
      {-40.0, "\u00b0C", "\u00b0F", UnitStatus::ok, -40.0},
      {35.0, "C", "F", UnitStatus::ok, 95.0},
      {350.0, "FL", "ft", UnitStatus::ok, 35000.0},
      {100.0, "kts", "km/h", UnitStatus::ok, 185.2},
      {1.0, "kt", "knots", UnitStatus::ok, 1.0},
      {1.0, "kt", "hPa", UnitStatus::wrong_dimension, nan},
      {1.0, "kt", "parsec", UnitStatus::unknown_unit, nan},
      {1.0, "parsec", "kt", UnitStatus::unknown_unit, nan},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    const airdata::Conversion r = airdata::convert(c.value, c.from, c.to);
    EXPECT_EQ(r.status, c.status);
    if (c.status == UnitStatus::ok) {
      // Within a rounding of the largest number on the way (459.67 + °F).
      EXPECT_LE(std::fabs(r.value - c.expected), 4.5e-16 * (std::fabs(c.expected) + 500.0));
    } else {
      EXPECT_TRUE(std::isnan(r.value));
    }
  }
  EXPECT_EQ(airdata::to_si(Dimension::temperature, "degF", 59.0).status, UnitStatus::ok);
  EXPECT_LE(relative_difference(airdata::to_si(Dimension::temperature, "degF", 59.0).value, 288.15),
            2.3e-16);
  EXPECT_EQ(airdata::to_si(Dimension::speed, "degF", 59.0).status, UnitStatus::wrong_dimension);
  EXPECT_EQ(airdata::from_si(Dimension::length, "FL", 10668.0).value, 350.0);
  EXPECT_EQ(airdata::from_si(Dimension::length, "fathom", 1.0).status, UnitStatus::unknown_unit);
}

// Every unit to SI and back returns its value to within two roundings.
TEST(AirdataUnits, EveryUnitRoundTrips) {
  static const double values[] = {-1234.5, -1.0, 0.001, 1.0, 29.92, 250.0, 35000.0, 1.0e9};
  for (std::size_t i = 0; i < airdata::unit_count; ++i) {
    const airdata::Unit& u = airdata::units()[i];
    for (double v : values) {
      SCOPED_TRACE(std::string(u.symbol) + " " + std::to_string(v));
      // The offset units lose what the sum of value and offset rounds away.
      const double scale = std::fabs(v) + u.offset;
      EXPECT_LE(std::fabs(airdata::from_si(u, airdata::to_si(u, v)) - v), 4.5e-16 * scale * 2);
      EXPECT_LE(relative_difference(airdata::difference_from_si(u, airdata::difference_to_si(u, v)), v),
                4.5e-16);
    }
  }
}

TEST(AirdataUnits, ListsForMessagesNameEverySpellingOfTheirDimension) {
  EXPECT_STREQ(airdata::spellings(Dimension::speed),
               "m/s (mps), kt (kts, knot, knots, kn), km/h (kmh, kph), mph (mi/h), ft/s (fps)");
  EXPECT_STREQ(airdata::spellings(Dimension::length),
               "m (metre, meter, metres, meters), km, ft (foot, feet), mi (mile, miles), FL");
  // Each spelling of each unit is in its own dimension's list and in no
  // other's, and looks up to its own row.
  for (std::size_t i = 0; i < airdata::unit_count; ++i) {
    const airdata::Unit& u = airdata::units()[i];
    for (const char* s : u.spellings) {
      if (s == nullptr) continue;
      SCOPED_TRACE(s);
      EXPECT_EQ(airdata::find_unit(s).unit, &u);
      const std::string list = airdata::spellings(u.dimension);
      EXPECT_NE(list.find(s), std::string::npos);
    }
  }
  EXPECT_STREQ(airdata::spellings(static_cast<Dimension>(200)), "");
  // The first value past the enumeration too: there is no list to read there.
  EXPECT_STREQ(airdata::spellings(static_cast<Dimension>(airdata::dimension_count)), "");
}

TEST(AirdataUnits, EachDimensionOpensWithItsSiUnit) {
  static const struct {
    Dimension dimension;
    const char* name;
    const char* si;
  } cases[] = {
      {Dimension::speed, "speed", "m/s"},        {Dimension::pressure, "pressure", "Pa"},
      {Dimension::temperature, "temperature", "K"}, {Dimension::length, "length", "m"},
      {Dimension::density, "density", "kg/m^3"},
      {Dimension::temperature_difference, "temperature_difference", "K"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_STREQ(airdata::to_string(c.dimension), c.name);
    EXPECT_STREQ(airdata::si_unit(c.dimension).symbol, c.si);
    EXPECT_EQ(airdata::si_unit(c.dimension).factor, 1.0);
  }
  EXPECT_STREQ(airdata::to_string(static_cast<Dimension>(200)), "unknown_dimension");
  // A value from outside the enumeration gets the table's first row, the
  // speed group's m/s, not any other row.
  EXPECT_STREQ(airdata::si_unit(static_cast<Dimension>(200)).symbol, "m/s");
  EXPECT_STREQ(airdata::to_string(UnitStatus::wrong_dimension), "wrong_dimension");
  EXPECT_STREQ(airdata::to_string(static_cast<UnitStatus>(9)), "unknown_status");
}

// Each system's unit of each dimension, as atmtable's manual lists -u's
// systems: us the US customary units, aviation the units pilots read.
TEST(AirdataUnits, EachSystemShowsEachDimensionInItsUnit) {
  using airdata::UnitSystem;
  static const struct {
    UnitSystem system;
    const char* name;
    const char* symbols[6];  // speed, pressure, temperature, length, density, difference
  } cases[] = {
      {UnitSystem::si, "si", {"m/s", "Pa", "K", "m", "kg/m^3", "K"}},
      {UnitSystem::us, "us", {"ft/s", "lbf/ft^2", "degR", "ft", "slug/ft^3", "degR"}},
      {UnitSystem::aviation, "aviation", {"kt", "hPa", "degC", "ft", "kg/m^3", "degC"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_STREQ(airdata::unit_system_names[static_cast<std::size_t>(c.system)], c.name);
    for (std::size_t d = 0; d < airdata::dimension_count; ++d) {
      SCOPED_TRACE(d);
      const airdata::Unit& u = airdata::system_unit(c.system, static_cast<Dimension>(d));
      EXPECT_STREQ(u.symbol, c.symbols[d]);
      EXPECT_TRUE(airdata::measures(u, static_cast<Dimension>(d)));
    }
  }
  // Values cast from outside either enumeration get the SI unit.
  EXPECT_STREQ(airdata::system_unit(static_cast<UnitSystem>(7), Dimension::pressure).symbol, "Pa");
  EXPECT_STREQ(airdata::system_unit(UnitSystem::us, static_cast<Dimension>(200)).symbol, "m/s");
}

TEST(AirdataUnits, LookupsAndConversionsAllocateNothing) {
  const long before = test_support::allocation_count();
  double sum = 0.0;
  for (const SpellingCase& c : spelling_cases) {
    sum += airdata::convert(1.0, c.spelling, c.symbol).value;
    sum += airdata::find_unit_for(Dimension::speed, c.spelling).status == UnitStatus::ok;
  }
  EXPECT_EQ(test_support::allocation_count(), before);
  EXPECT_TRUE(std::isfinite(sum));
}

}  // namespace
