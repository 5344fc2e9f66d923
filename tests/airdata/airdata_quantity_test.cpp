// The grammar of a typed quantity, against the table every face reads
// (tests/data/typed_inputs.csv), and the number scanner under it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/airdata/support.h"
#include "tests/airdata/typed_inputs.h"

namespace airdata {
inline void PrintTo(ReadStatus status, std::ostream* os) { *os << to_string(status); }
}  // namespace airdata

namespace {

using airdata::Dimension;
using airdata::ReadStatus;

Dimension dimension_named(const std::string& name) {
  for (std::size_t d = 0; d < airdata::dimension_count; ++d) {
    const auto dimension = static_cast<Dimension>(d);
    if (name == airdata::to_string(dimension)) return dimension;
  }
  ADD_FAILURE() << "no dimension " << name;
  return Dimension::length;
}

bool is_number(const std::string& text) {
  char* end = nullptr;
  std::strtod(text.c_str(), &end);
  return !text.empty() && *end == '\0';
}

TEST(AirdataQuantity, TheTableOfTypedInputs) {
  const auto rows = airdata_test::typed_inputs();
  ASSERT_GT(rows.size(), 100u);
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "line " << row.line << ": '" << row.text << "' as "
                                    << row.dimension << ", bare " << row.bare_unit);
    const Dimension dimension = dimension_named(row.dimension);
    const airdata::QuantityText q =
        airdata::read_quantity(row.text, dimension, std::string_view(row.bare_unit));
    if (is_number(row.expected)) {
      ASSERT_EQ(q.status, ReadStatus::ok);
      const double expected = std::strtod(row.expected.c_str(), nullptr);
      // One rounding of the product with the unit's factor, at most.
      EXPECT_NEAR(q.value, expected, 4e-16 * std::fabs(expected));
      ASSERT_NE(q.unit, nullptr);
      EXPECT_EQ(q.unit->symbol, row.unit);
      EXPECT_EQ(q.bare, row.unit == row.bare_unit && row.text.find_first_not_of(
                                                          " 0123456789.+-eE\xe2\x88\x92") ==
                                                          std::string::npos);
    } else {
      EXPECT_STREQ(airdata::to_string(q.status), row.expected.c_str());
      EXPECT_TRUE(std::isnan(q.value));
    }
  }
}

// The same reading with the bare unit given as a row or as its spelling.
TEST(AirdataQuantity, BareUnitAsRowOrSpelling) {
  const airdata::Unit* ft = airdata::find_unit("ft").unit;
  const auto a = airdata::read_quantity("5000", Dimension::length, ft);
  const auto b = airdata::read_quantity("5000", Dimension::length, std::string_view("feet"));
  EXPECT_EQ(a.status, ReadStatus::ok);
  EXPECT_EQ(a.value, b.value);
  EXPECT_EQ(a.unit, ft);
  EXPECT_TRUE(a.bare);
  // A bare unit of another dimension is no bare unit.
  EXPECT_EQ(airdata::read_quantity("5000", Dimension::pressure, ft).status,
            ReadStatus::missing_unit);
  EXPECT_EQ(airdata::read_quantity("5000", Dimension::length, std::string_view("parsec")).status,
            ReadStatus::missing_unit);
  // A dimension cast from outside the enumeration reads nothing.
  EXPECT_EQ(airdata::read_quantity("5000", static_cast<Dimension>(77), ft).status,
            ReadStatus::wrong_dimension);
}

// A unit of another dimension is named, so a message can say what it is.
TEST(AirdataQuantity, WrongDimensionNamesTheUnit) {
  const auto q = airdata::read_quantity("1013hPa", Dimension::length, nullptr);
  ASSERT_EQ(q.status, ReadStatus::wrong_dimension);
  ASSERT_NE(q.unit, nullptr);
  EXPECT_STREQ(q.unit->symbol, "hPa");
}

// Where the number and the unit stand, for messages that quote them.
TEST(AirdataQuantity, PartsOfTheText) {
  struct Case {
    const char* text;
    std::size_t number_start, number_length, unit_start, unit_length;
  };
  const Case cases[] = {
      {"5000ft", 0, 4, 4, 2},
      {"  5000 ft ", 2, 4, 7, 2},
      {"FL 350", 3, 3, 0, 2},
      {"FL-10", 2, 3, 0, 2},
      {"\xe2\x88\x92" "40 \xc2\xb0" "F", 0, 5, 6, 3},
      {"12", 0, 2, 2, 0},
      // No number at all: nothing to point at.
      {"", 0, 0, 0, 0},
      {"knots", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto q = airdata::read_quantity(c.text, Dimension::length, std::string_view("m"));
    EXPECT_EQ(q.parts.number_start, c.number_start);
    EXPECT_EQ(q.parts.number_length, c.number_length);
    EXPECT_EQ(q.parts.unit_start, c.unit_start);
    EXPECT_EQ(q.parts.unit_length, c.unit_length);
  }
}

TEST(AirdataQuantity, NumberScanner) {
  struct Case {
    const char* text;
    std::size_t length;
    bool negative;
    std::size_t sign_length, integer_digits, fraction_digits;
    long long exponent;
  };
  const Case cases[] = {
      {"5000ft", 4, false, 0, 4, 0, 0},
      {"-.05", 4, true, 1, 0, 2, 0},
      {"+7", 2, false, 1, 1, 0, 0},
      {"\xe2\x88\x92" "12.5e-3x", 10, true, 3, 2, 1, -3},
      {"5.", 2, false, 0, 1, 0, 0},
      {"5e", 1, false, 0, 1, 0, 0},
      {"5e+", 1, false, 0, 1, 0, 0},
      {"1E+12", 5, false, 0, 1, 0, 12},
      {"1e99999999999999", 16, false, 0, 1, 0, 1'000'000'000},
      {"1e-99999999999999", 17, false, 0, 1, 0, -1'000'000'000},
      {"-", 0, false, 0, 0, 0, 0},
      {".", 0, false, 0, 0, 0, 0},
      {"e5", 0, false, 0, 0, 0, 0},
      {"", 0, false, 0, 0, 0, 0},
      {"\xe2\x88", 0, false, 0, 0, 0, 0},  // a cut-off minus
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const airdata::NumberText n = airdata::scan_number(c.text);
    EXPECT_EQ(n.length, c.length);
    EXPECT_EQ(n.negative, c.negative);
    EXPECT_EQ(n.sign_length, c.sign_length);
    EXPECT_EQ(n.integer_digits, c.integer_digits);
    EXPECT_EQ(n.fraction_digits, c.fraction_digits);
    EXPECT_EQ(n.exponent, c.exponent);
  }
}

// The nearest double, and the edges of the doubles' range.
TEST(AirdataQuantity, NumbersAtTheEdgesOfTheDoubles) {
  const std::string tiny = "0." + std::string(399, '0') + "1";
  const std::string huge = "1" + std::string(400, '0');
  struct Case {
    const char* text;
    ReadStatus status;
    double value;
  };
  const Case cases[] = {
      {"0.1", ReadStatus::ok, 0.1},
      {"1.7976931348623157e308", ReadStatus::ok, 1.7976931348623157e308},
      {"1.8e308", ReadStatus::out_of_range, 0},
      {"4.9e-324", ReadStatus::ok, 4.9e-324},
      {"1e-400", ReadStatus::ok, 0.0},
      // A digit 400 places below the point, and 400 places above it.
      {tiny.c_str(), ReadStatus::ok, 0.0},
      {huge.c_str(), ReadStatus::out_of_range, 0},
      {"0e-400", ReadStatus::ok, 0.0},
      {"0e400", ReadStatus::ok, 0.0},
      {"", ReadStatus::empty, 0},
      {" 1", ReadStatus::not_a_number, 0},
      {"1 ", ReadStatus::not_a_number, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const airdata::NumberValue x = airdata::read_number(c.text);
    EXPECT_EQ(x.status, c.status);
    if (c.status == ReadStatus::ok) {
      EXPECT_EQ(x.value, c.value);
    }
  }
  // Zero keeps its sign.
  EXPECT_TRUE(std::signbit(airdata::read_number("-1e-400").value));
  EXPECT_TRUE(std::signbit(airdata::read_number("\xe2\x88\x92" "0").value));
}

// An airspeed field: speeds in the grammar, a Mach number after its letter
// whatever speed the field gives, or bare where the field gives Mach. The
// knot is 1852/3600 m/s.
TEST(AirdataQuantity, AirspeedsAndMachNumbers) {
  using airdata::Speed;
  const airdata::Unit* kt = airdata::find_unit_for(Dimension::speed, "kt").unit;
  ASSERT_NE(kt, nullptr);
  struct Case {
    const char* text;
    Speed given;
    ReadStatus status;
    Speed speed;
    double value;  // m/s or Mach
    bool bare;
  };
  const Case cases[] = {
      {"250", Speed::cas, ReadStatus::ok, Speed::cas, 250 * 1852.0 / 3600, true},
      {"250 kt", Speed::tas, ReadStatus::ok, Speed::tas, 250 * 1852.0 / 3600, false},
      {"100m/s", Speed::eas, ReadStatus::ok, Speed::eas, 100, false},
      {"M0.8", Speed::cas, ReadStatus::ok, Speed::mach, 0.8, true},
      {" m 0.8 ", Speed::tas, ReadStatus::ok, Speed::mach, 0.8, true},
      {"Mach 1.2", Speed::cas, ReadStatus::ok, Speed::mach, 1.2, true},
      {"MACH.5", Speed::cas, ReadStatus::ok, Speed::mach, 0.5, true},
      {"0.8", Speed::mach, ReadStatus::ok, Speed::mach, 0.8, true},
      {"M0.8", Speed::mach, ReadStatus::ok, Speed::mach, 0.8, true},
      {"\xe2\x88\x92" "0.5", Speed::mach, ReadStatus::ok, Speed::mach, -0.5, true},
      // A Mach number has no unit.
      {"0.8kt", Speed::mach, ReadStatus::wrong_dimension, Speed::mach, 0, false},
      {"M0.8 kt", Speed::cas, ReadStatus::wrong_dimension, Speed::mach, 0, false},
      {"M", Speed::cas, ReadStatus::not_a_number, Speed::cas, 0, false},
      {"Mx", Speed::cas, ReadStatus::not_a_number, Speed::mach, 0, false},
      {"", Speed::mach, ReadStatus::empty, Speed::mach, 0, false},
      {"250 hPa", Speed::cas, ReadStatus::wrong_dimension, Speed::cas, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const airdata::AirspeedText a = airdata::read_airspeed(c.text, c.given, kt);
    EXPECT_EQ(a.status, c.status);
    EXPECT_EQ(a.speed, c.speed);
    if (c.status == ReadStatus::ok) {
      EXPECT_DOUBLE_EQ(a.value, c.value);
      EXPECT_EQ(a.bare, c.bare);
      EXPECT_EQ(a.unit == nullptr, c.speed == Speed::mach);
    } else {
      EXPECT_TRUE(std::isnan(a.value));
    }
  }
  char text[airdata::max_message_size];
  airdata::airspeed_message(ReadStatus::not_a_number, Speed::mach, text, sizeof text);
  EXPECT_STREQ(text, "a Mach number, alone or after M (M0.8)");
  const std::size_t n =
      airdata::airspeed_message(ReadStatus::unknown_unit, Speed::cas, text, sizeof text);
  EXPECT_EQ(n, std::strlen(text));
  const std::string sentence = text;
  EXPECT_EQ(sentence.rfind("m/s (mps), kt (", 0), 0u) << sentence;
  EXPECT_NE(sentence.find("; or a Mach number, alone or after M (M0.8)"), std::string::npos);
  // A buffer too small is cut and terminated, and the whole length returned.
  char small[8];
  EXPECT_EQ(airdata::airspeed_message(ReadStatus::unknown_unit, Speed::cas, small, sizeof small), n);
  EXPECT_EQ(std::strlen(small), 7u);
}

}  // namespace
