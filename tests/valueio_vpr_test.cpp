#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <limits>
#include <string>

#include "console/print.h"
#include "valueio/valueio.h"

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Everything vpr writes on standard output for one call.
template <typename T>
std::string shown(const char* label, const T& value, const char* conversion) {
  testing::internal::CaptureStdout();
  valueio::vpr(label, &value, conversion);
  console::flush();
  return testing::internal::GetCapturedStdout();
}

std::string shown_text(const char* label, const char* text, const char* conversion) {
  testing::internal::CaptureStdout();
  valueio::vpr(label, text, conversion);
  console::flush();
  return testing::internal::GetCapturedStdout();
}

std::string repeated(const char* piece, int times) {
  std::string s;
  for (int k = 0; k < times; ++k) s += piece;
  return s;
}

struct RealRow {
  double value;
  bool single;  // stored as a float
  const char* conversion;
  const char* label;
  const char* expected;
};

void check(const RealRow* rows, std::size_t n) {
  for (std::size_t k = 0; k < n; ++k) {
    const RealRow& row = rows[k];
    SCOPED_TRACE(std::string("conversion \"") + row.conversion + "\", expected \"" +
                 row.expected + "\"");
    const std::string out =
        row.single ? shown(row.label, static_cast<float>(row.value), row.conversion)
                   : shown(row.label, row.value, row.conversion);
    EXPECT_EQ(out, row.expected);
  }
}

TEST(Vpr, RealsAsTheDisplayRulesShowThem) {
  static const RealRow rows[] = {
      {1000.0, false, "lf", "", "1,000"},
      {0.1, true, "f", "", "0.1"},
      {12345.678, false, "le", "x", "x = 12.345678 E3"},
      {-0.00012345, false, "le", "", "-123.45 E-6"},
      {0.5, false, "le", "", "500 E-3"},
      {12000.0, false, "le", "", "12 E3"},
      {1.0, false, "le", "", "1 E0"},
      {1234.5, true, "E", "", "1.2345 E3"},
      {1e10, false, "lg", "", "10 E9"},
      {999.9999999996, false, "le", "", "1,000 E0"},
      {12.5, false, "lf deg", "", "12.5 E0 deg"},
      {1234.5, false, "lf ft", "", "1,234.5 ft"},
      {1234.0, false, "8.3lf", "", "1,234"},
      {1234.5, false, "%.2lf", "Total", "Total = 1,234.50"},
      {1234.5, false, "lf\n", "", "1,234.5\n"},
      {1000.0, false, "\nlf", "", "1,000\n"},
  };
  check(rows, std::size(rows));
}

TEST(Vpr, MoreReals) {
  static const RealRow rows[] = {
      {1234567.25, false, "lf", "", "1,234,567.25"},
      {-1234.5, false, "%.3lf", "", "-1,234.500"},
      {1234.5, false, "%10.1lf", "", "    1,234.5"},
      {1234.5, false, "%08.1lf", "", "001,234.5"},
      {0.75, true, "g", "", "0.75"},
      {0.75, false, "lg", "", "0.75"},
      {100.0, false, "lf", "", "100"},
      // A format given whole keeps its precision in fixed notation, but an
      // exponent is rewritten with the mantissa's own decimals.
      {101325.0, false, "%.4lE", "", "101.325 E3"},
      {12345.678, false, "%.2le per", "", "12.345678 E3"},
      {12000.0, false, "%.2le\n", "", "12 E3\n"},
      {12000.0, false, "\nle", "", "12 E3\n"},
      {12000.0, false, "le m\n", "", "12 E3 m\n"},
      // Float steps: 1.2345678 rounds to the float 1.23456776..., times 10
      // to the float 12.3456773..., whose fewest decimals are 12.345677.
      {-12345678.0, true, "e", "", "-12.345677 E6"},
  };
  check(rows, std::size(rows));
}

TEST(Vpr, EngineeringNotationAlwaysEnds) {
  static const RealRow rows[] = {
      {0.0, false, "le", "", "0 E0"},
      {-0.0, false, "le", "", "0 E0"},
      {0.0, true, "e", "", "0 E0"},
      {0.0, false, "le m", "", "0 E0 m"},
      {0.0, false, "%.4lE", "", "0 E0"},
      // Not finite: the text formatting gives, with the trailing text.
      {nan, false, "lf deg", "", "nan deg"},
      {inf, false, "lf deg", "", "inf deg"},
      {-inf, true, "f deg", "", "-inf deg"},
      {inf, false, "%.2le per", "", "inf"},
      {-inf, false, "le", "", "-inf"},
      // Below 1e-308 the power 10^-exponent is no double; the mantissa
      // is still found.
      {5e-324, false, "le", "", "4.940656458 E-324"},
      {1e-310, false, "le", "", "100 E-312"},
      // 179.7693134862316 needs 9 decimals to come within 1e-9; the float
      // mantissa 340.28234863... reads back as itself from 340.28235.
      {DBL_MAX, false, "le", "", "179.769313486 E306"},
      {FLT_MAX, true, "e", "", "340.28235 E36"},
  };
  check(rows, std::size(rows));
}

TEST(Vpr, LargeFixedRealsAreShownWhole) {
  const std::string thousands = repeated(",000", 100);
  // DBL_MAX's first 16 digits, rounded, then zeros: 309 digits.
  const std::string dbl_max_digits = "1797693134862316" + repeated("0", 293);
  const struct {
    double value;
    const char* conversion;
    std::string expected;
  } rows[] = {
      {1e300, "lf", "1" + thousands},
      {-1e300, "lf", "-1" + thousands},
      {1e300, "%.300lf", "1" + thousands + "." + repeated("0", 300)},
      // DBL_MAX: its 16 digits, then zeros; ndec finds no count (10).
      {-DBL_MAX, "lf",
       "-179,769,313,486,231,600" + repeated(",000", 97) + "." + repeated("0", 10)},
      // Longer than any working text: written whole as formatting gives it,
      // without commas.
      {1234.5, "%.2000lf", "1234.5" + repeated("0", 1999)},
      // Around the 1024-byte working text. DBL_MAX has 309 integer digits
      // and takes 102 commas: a text of up to 921 characters is grouped
      // (1023 with the commas), from 922 on it is shown without commas, and
      // from 1024 on it is written as formatting gives it.
      {DBL_MAX, "%.611lf",
       "179,769,313,486,231,600" + repeated(",000", 97) + "." + repeated("0", 611)},
      {DBL_MAX, "%.612lf", dbl_max_digits + "." + repeated("0", 612)},
      {DBL_MAX, "%.713lf", dbl_max_digits + "." + repeated("0", 713)},
      {DBL_MAX, "%.714lf", dbl_max_digits + "." + repeated("0", 714)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.conversion));
    EXPECT_EQ(shown("", row.value, row.conversion), row.expected);
  }
}

enum class Width { s8, s16, u16, s32, u32 };

struct WholeRow {
  long long value;
  Width width;
  const char* conversion;
  const char* label;
  const char* expected;
};

std::string shown_whole(const WholeRow& row) {
  switch (row.width) {
    case Width::s8: return shown(row.label, static_cast<char>(row.value), row.conversion);
    case Width::s16:
      return shown(row.label, static_cast<std::int16_t>(row.value), row.conversion);
    case Width::u16:
      return shown(row.label, static_cast<std::uint16_t>(row.value), row.conversion);
    case Width::s32:
      return shown(row.label, static_cast<std::int32_t>(row.value), row.conversion);
    case Width::u32:
      return shown(row.label, static_cast<std::uint32_t>(row.value), row.conversion);
  }
  return {};
}

TEST(Vpr, IntegersGroupedFromIntUp) {
  static const WholeRow rows[] = {
      {2147483647, Width::s32, "ld", "", "2,147,483,647"},
      {65535, Width::u16, "u", "", "65,535"},
      {-12345, Width::s16, "d", "", "-12,345"},
      {-1000, Width::s16, "d", "", "-1,000"},
      {-100, Width::s16, "d", "", "-100"},
      {12345, Width::s16, "hd", "", "12345"},
      {1234, Width::s32, "%8ld", "", "    1,234"},
      {1234, Width::s32, "%08ld", "", "00,001,234"},
      {65535, Width::u16, "hu", "", "65535"},
      {-32768, Width::s16, "d", "", "-32,768"},
      {-2147483647 - 1, Width::s32, "ld", "", "-2,147,483,648"},
      {4294967295LL, Width::u32, "lu", "", "4,294,967,295"},
      {1000, Width::s16, "%+d", "", "+1,000"},
      {1000, Width::s16, "% d", "", " 1,000"},
      {1234, Width::s16, "%-8d|", "", "1,234    |"},
      // Only the number is grouped, never the text around it.
      {1234, Width::s32, "N = %ld", "", "N = 1,234"},
      {1234, Width::s32, "%%%ld", "", "%1,234"},
      {1234, Width::s32, "%ld.5", "", "1,234.5"},
      {1234, Width::s32, "%ld0", "", "1,2340"},
      {1234, Width::s32, "%ld\n", "", "1,234\n"},
      {1234, Width::s32, "\n%ld", "", "\n1,234"},
      {1234, Width::s32, "ld", "Count", "Count = 1,234"},
      // The length modifier ll belongs to the conversion that is measured.
      {1234567, Width::s32, "%lld", "", "1,234,567"},
      {1234567, Width::s32, "%12lld|", "", "     1,234,567|"},
      {-1234567, Width::s32, "%lli m", "", "-1,234,567 m"},
      {'A', Width::s8, "c", "", "A"},
      {'A', Width::s8, "%3c", "key", "key =   A"},
  };
  for (const WholeRow& row : rows) {
    SCOPED_TRACE(std::string("conversion \"") + row.conversion + "\", expected \"" +
                 row.expected + "\"");
    EXPECT_EQ(shown_whole(row), row.expected);
  }
}

TEST(Vpr, Strings) {
  const std::string long_text = repeated("abcdefghij", 60);  // 600 characters
  const struct {
    const char* label;
    std::string text;
    const char* conversion;
    std::string expected;
  } rows[] = {
      {"", "hello", "s", "hello"},
      {"name", "hello", "%s", "name = hello"},
      {"", "hello", "%8s|", "   hello|"},
      {"", "1234567", "s", "1234567"},  // a string is never grouped
      {"", long_text, "s", long_text},
      {"t", long_text, "%s\n", "t = " + long_text + "\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.conversion) + " " + row.expected.substr(0, 20));
    EXPECT_EQ(shown_text(row.label, row.text.c_str(), row.conversion), row.expected);
  }
}

TEST(Vpr, LongLabelsAndConversionStrings) {
  const std::string label = repeated("L", 300);
  const std::string equals = repeated("=", 100);
  const std::string ld_equals = "ld" + equals;
  const std::string ld_dots = "%ld" + repeated(".", 100);
  const std::string lf_equals = "lf " + equals;
  const std::string newline_first = "\n" + repeated(" ", 100) + "lf";
  const std::string spaces_d = repeated(" ", 100) + "d";
  const std::int32_t whole = 1234;
  const std::int16_t short_whole = 1234;
  const double real = 1234.5;

  EXPECT_EQ(shown(label.c_str(), whole, "ld"), label + " = 1,234");
  EXPECT_EQ(shown("", whole, ld_equals.c_str()), "1,234" + equals);
  EXPECT_EQ(shown("", whole, ld_dots.c_str()), "1,234" + repeated(".", 100));
  EXPECT_EQ(shown("", real, lf_equals.c_str()), "1,234.5 " + equals);
  EXPECT_EQ(shown("", real, newline_first.c_str()), "1,234.5\n");
  // A conversion this long cannot be formatted as one: it is shown as it
  // stands (the space flags are no spaces of the output).
  const std::string out = shown("", short_whole, spaces_d.c_str());
  EXPECT_EQ(out, "%" + spaces_d);
}

// A bare conversion is formatted as "%" and the whole string while that
// fits the 64-byte format (up to 62 characters); a longer one is split after
// its conversion letter, length modifiers hh and ll included, and the rest
// follows as plain text.
TEST(Vpr, BareConversionsAroundTheFormatBuffer) {
  const std::int16_t short_whole = 1234;
  const std::uint16_t short_max = 65535;
  const std::int32_t whole = 1234567;
  const struct {
    std::string conversion;
    std::string expected;
  } rows[] = {
      // Blanks are flags: as one conversion a blank before the number; cut
      // after 62 of them, no conversion is left and the string shows as it
      // stands.
      {repeated(" ", 61) + "d", " 1,234"},
      {repeated(" ", 62) + "d", "%" + repeated(" ", 62) + "d"},
      {repeated(" ", 63) + "d", "%" + repeated(" ", 63) + "d"},
      {repeated(" ", 64) + "d", "%" + repeated(" ", 64) + "d"},
      {"ld" + repeated("=", 60), "1,234,567" + repeated("=", 60)},
      {"ld" + repeated("=", 61), "1,234,567" + repeated("=", 61)},
      {"ld" + repeated("=", 62), "1,234,567" + repeated("=", 62)},
      {"ld" + repeated("=", 63), "1,234,567" + repeated("=", 63)},
      {"lld" + repeated("=", 59), "1,234,567" + repeated("=", 59)},
      {"lld" + repeated("=", 70), "1,234,567" + repeated("=", 70)},
      // hh takes the low 8 bits: 1234 is 0x4D2, and 0xD2 is -46 signed.
      {"hhd" + repeated("=", 59), "-46" + repeated("=", 59)},
      {"hhd" + repeated("=", 70), "-46" + repeated("=", 70)},
      {"hhu" + repeated("=", 70), "255" + repeated("=", 70)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE("a bare conversion of " + std::to_string(row.conversion.size()) + ": " +
                 row.conversion);
    const char* c = row.conversion.c_str();
    const std::string out = row.conversion.compare(0, 1, "l") == 0 ? shown("", whole, c)
                            : row.conversion.compare(0, 3, "hhu") == 0 ? shown("", short_max, c)
                                                                      : shown("", short_whole, c);
    EXPECT_EQ(out, row.expected);
  }
}

TEST(Vpr, UnrecognisedConversionWritesTwoErrorLines) {
  static const char* const conversions[] = {"x", "", "h", "hl", "%o"};
  const double value = 1234.5;
  for (const char* conversion : conversions) {
    SCOPED_TRACE(std::string("conversion \"") + conversion + "\"");
    EXPECT_EQ(shown("Total", value, conversion), "cf ERROR\nvpr ERROR\n");
  }
}

}  // namespace
