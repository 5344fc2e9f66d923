// The toolkit's inner seams as plain strings: the one description of a
// conversion string, and the display text that vpr writes, built apart from
// writing. The expected texts are worked out by hand from the display rules.
#include "valueio/display.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "valueio/conversion.h"

namespace {

using valueio::Conversion;
using valueio::describe;

TEST(Describe, OnePassGivesKindLetterTailAndLineEnd) {
  struct Row {
    const char* text;
    int kind;
    char letter;
    const char* after_letter;
    bool whole_format;
    bool ends_line;
  };
  static const Row rows[] = {
      {"lf", 9, 'f', "", false, false},
      {"%.4E", 8, 'E', "", true, false},
      {"lf ft\n", 9, 'f', " ft\n", false, true},
      {"\nlf", 9, 'f', "", false, true},
      {"le deg", 9, 'e', " deg", false, false},  // the first real letter counts
      {"hu", 3, '\0', "", false, false},
      {"%d items", 1, 'e', "ms", true, false},   // s decides the kind before d
      {"%f sec", 0, 'f', " sec", true, false},   // c decides before f
      {"hlf", 8, 'f', "", false, false},
      {"h", -3, '\0', "", false, false},
      {"x", -1, '\0', "", false, false},
      {"", -1, '\0', "", false, false},
      {"l", 1, '\0', "", false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string("\"") + row.text + "\"");
    testing::internal::CaptureStdout();
    const Conversion c = describe(row.text);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "describing writes nothing";
    EXPECT_EQ(c.text, row.text);
    EXPECT_EQ(c.kind, row.kind);
    EXPECT_EQ(c.real_letter, row.letter);
    EXPECT_STREQ(c.after_letter, row.after_letter);
    EXPECT_EQ(c.whole_format, row.whole_format);
    EXPECT_EQ(c.ends_line, row.ends_line);
  }
}

struct Value {
  unsigned char bytes[8];
};

template <class T>
Value value_of(T v) {
  Value out{};
  std::memcpy(out.bytes, &v, sizeof v);
  return out;
}

// What vpr writes after the label, with the number marked by [ ].
std::string displayed(const Value& value, const char* conversion) {
  char text[valueio::display_text_size];
  const valueio::Display d = valueio::display_text(text, sizeof text, value.bytes,
                                                   describe(conversion));
  EXPECT_TRUE(d.fits);
  EXPECT_LE(d.number.begin, d.number.end);
  EXPECT_LE(d.number.end, d.length);
  std::string s(text, d.length);
  s.insert(d.number.end, "]");
  s.insert(d.number.begin, "[");
  return s + d.tail + (d.ends_line ? "\n" : "");
}

TEST(DisplayText, TheDisplayRulesAsPlainStrings) {
  struct Row {
    Value value;
    const char* conversion;
    const char* expected;
  };
  static const Row rows[] = {
      {value_of(1000.0), "lf", "[1,000]"},
      {value_of(0.1f), "f", "[0.1]"},
      {value_of(12345.678), "le", "[12.345678] E3"},
      {value_of(-0.00012345), "le", "[-123.45] E-6"},
      {value_of(999.9999999996), "le", "[1,000] E0"},
      {value_of(12.5), "lf deg", "[12.5] E0 deg"},
      {value_of(1234.5), "lf ft", "[1,234.5] ft"},
      {value_of(1234.5), "lf\n", "[1,234.5]\n"},
      {value_of(1000.0), "\nlf", "[1,000]\n"},
      {value_of(1234.5), "%.2lf\n", "[1,234.50]\n"},
      {value_of(std::int32_t{1234}), "%8ld", "[    1,234]"},
      {value_of(std::int32_t{1234}), "%08ld", "[00,001,234]"},
      {value_of(std::int32_t{1234}), "x=%ld;", "x=[1,234];"},
      {value_of(std::int16_t{12345}), "hd", "[12345]"},
      {value_of(std::uint16_t{65535}), "u km", "[65,535] km"},
      {value_of('Y'), "c", "[Y]"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string("\"") + row.conversion + "\"");
    EXPECT_EQ(displayed(row.value, row.conversion), row.expected);
  }
}

// The conversion that takes the value is the one whose digits are grouped:
// a "%n" before it takes none, and text that only looks like a conversion
// ("%q", "%1234*d") has no digits of the value.
TEST(DisplayText, GroupsOnlyTheDigitsOfTheValuesConversion) {
  struct Row {
    const char* conversion;
    const char* expected;
  };
  static const Row rows[] = {
      {"%n%d", "[12,345]"},
      {"%q%d", "%q[12,345]"},
      {"%1234*d", "%1234*d[]"},
      {"%%1234 %d", "%1234 [12,345]"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.conversion);
    EXPECT_EQ(displayed(value_of(std::int16_t{12345}), row.conversion), row.expected);
  }
}

TEST(DisplayText, ATextTooLongForTheBufferIsReported) {
  char text[8];
  const valueio::Display d =
      valueio::display_text(text, sizeof text, value_of(1234.5).bytes, describe("%20.3lf"));
  EXPECT_FALSE(d.fits);
}

}  // namespace
