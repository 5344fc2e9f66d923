/*
 * Checks the console formatter, which takes a printf-like format and a single value, against texts
 * fixed in tables. Most tests send their rows through check and formatted, which compare the text
 * and the returned length in a buffer with room to spare. The safety tests then shrink the buffer
 * or pass formats and values that do not match. The span tests use format_span, which also reports
 * where the value's text lies. For integers the platform's snprintf supplies the expected text;
 * reals have their own rules, with three exponent digits and halves rounded up on 16 digits.
 */
#include "console/print.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

namespace {

using console::Arg;

// Formats into a buffer larger than any text expected here, so the returned length must equal
// strlen. A text that was cut, or had a zero byte inside, would fail that comparison before the
// caller compares the words.
std::string formatted(const char* fmt, Arg arg) {
  char buf[512];
  const std::size_t n = console::format(buf, sizeof buf, fmt, arg);
  EXPECT_EQ(n, std::strlen(buf)) << "fits, so the whole length is the text's";
  return buf;
}

struct Row {
  const char* fmt;
  Arg arg;
  const char* expected;
};

void check(const Row* rows, std::size_t n) {
  for (std::size_t k = 0; k < n; ++k) {
    // Names the row in a failure message, since every row of a table fails at the same line of
    // code.
    SCOPED_TRACE(std::string(rows[k].fmt) + " -> " + rows[k].expected);
    EXPECT_EQ(formatted(rows[k].fmt, rows[k].arg), rows[k].expected);
  }
}

TEST(PrintReal, ExponentHasSignAndThreeDigits) {
  // The exponent keeps three digits even when two would do, and zero padding goes between the sign
  // and the digits: -3.0 under "%012.2e" is "-3.00e+000", 10 characters, so two zeros follow the
  // sign to make 12. Negative zero keeps its sign.
  static const Row rows[] = {
      {"%.4E", 1.0, "1.0000E+000"},
      {"%.4E", 0.2233611, "2.2336E-001"},
      {"%.4E", 0.0, "0.0000E+000"},
      {"%.4E", -0.0, "-0.0000E+000"},
      {"%.4E", 1e300, "1.0000E+300"},
      {"%.4E", -1.5e-300, "-1.5000E-300"},
      {"%.2e", 5e-324, "4.94e-324"},
      {"%e", 12345.678, "1.234568e+004"},
      {"%.0e", 7.0, "7e+000"},
      {"%#.0e", 7.0, "7.e+000"},
      {"%12.3E|", -2.0, " -2.000E+000|"},
      {"%-12.1e|", 2.0, "2.0e+000    |"},
      {"%012.2e", -3.0, "-003.00e+000"},
      {"%+.1e", 3.0, "+3.0e+000"},
  };
  check(rows, std::size(rows));
}

TEST(PrintReal, HalvesRoundUpOnSixteenDigits) {
  // Rounding works in two steps, first to 16 significant digits and then to the precision asked
  // for. 101325 is 1.01325E+005, and its last 5 is an exact half, so four decimals give 1.0133;
  // ties-to-even would give 1.0132. A value that rounds to zero keeps its sign, as -0.00001 does.
  static const Row rows[] = {
      // Exact ties on the 16 digits go away from zero, unlike ties-to-even.
      {"%.4E", 101325.0, "1.0133E+005"},
      {"%.4E", -101325.0, "-1.0133E+005"},
      {"%.0f", 0.5, "1"},
      {"%.0f", 2.5, "3"},
      {"%.0f", -0.5, "-1"},
      {"%.1f", 0.25, "0.3"},
      {"%.3f", 0.0005, "0.001"},
      {"%.3f", 0.00049, "0.000"},
      // 2.675 is 2.67499999999999982236431605997495353221893310546875 in
      // binary; its 16 digits are 2.675000000000000, so it rounds up.
      {"%.2f", 2.675, "2.68"},
      // The carry runs into the exponent, and into a new integer digit.
      {"%.4E", 9.99995, "1.0000E+001"},
      {"%.4E", 9.99994, "9.9999E+000"},
      {"%.2f", 99.995, "100.00"},
      {"%.4lf", 288.15, "288.1500"},
      {"%.4lf", -56.376724, "-56.3767"},
      {"%.4lf", 0.0, "0.0000"},
      {"%.4lf", -0.00001, "-0.0000"},
  };
  check(rows, std::size(rows));
}

TEST(PrintReal, DigitsBeyondSixteenAreZero) {
  // 123456789012345678 has 18 digits; its first 16 round to 1234567890123457 and two zeros fill
  // the remaining places. The precision adds places but no further digits of the binary value.
  static const Row rows[] = {
      {"%.20f", 0.1, "0.10000000000000000000"},
      {"%.20e", 1.0 / 3.0, "3.33333333333333300000e-001"},
      {"%.0f", 1e20, "100000000000000000000"},
      {"%.0f", 123456789012345678.0, "123456789012345700"},
      {"%f", 1e-320, "0.000000"},
  };
  check(rows, std::size(rows));
}

TEST(PrintReal, GeneralNotationPicksStyleByExponent) {
  // The style is chosen by the exponent after rounding: 999999.5 has exponent 5, but at six digits
  // it becomes 1.00000e+006, and 6 is no longer below the precision, so the exponent form is used.
  // A precision of 0 counts as 1, which turns 0.75 into 0.8. Trailing zeros go unless '#' is
  // given.
  static const Row rows[] = {
      {"%g", 0.0, "0"},
      {"%g", 100000.0, "100000"},
      {"%g", 1000000.0, "1e+006"},
      {"%g", 0.0001, "0.0001"},
      {"%g", 0.00001, "1e-005"},
      {"%g", 123456789.0, "1.23457e+008"},
      {"%.0g", 0.75, "0.8"},
      {"%.2g", 0.75, "0.75"},
      {"%.3G", 1e-10, "1E-010"},
      {"%#g", 1.0, "1.00000"},
      {"%g", 999999.5, "1e+006"},
      {"%.10lg", 1e11 + 1, "1e+011"},
  };
  check(rows, std::size(rows));
}

TEST(PrintReal, NonFiniteValuesHaveTheirUsualTexts) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The case of the conversion letter decides the case of the text. The '0' flag does not apply to
  // these values, so "%06f" pads "inf" with spaces.
  const Row rows[] = {
      {"%f", inf, "inf"},      {"%E", -inf, "-INF"},   {"%.4lf", nan, "nan"},
      {"%G", nan, "NAN"},      {"%+e", inf, "+inf"},   {"%06f|", inf, "   inf|"},
      {"%-5g|", -inf, "-inf |"},
  };
  check(rows, std::size(rows));
}

TEST(PrintInteger, MatchesThePlatformPrintf) {
  struct IntRow {
    const char* fmt;
    long long value;
  };
  static const IntRow rows[] = {
      {"%d", 0},        {"%d", -12345},    {"%5d|", 42},     {"%-5d|", 42},  {"%05d", -42},
      {"%+d", 7},       {"% d", 7},        {"%.3d", 5},      {"%.0d|", 0},   {"%8.3d|", -5},
      {"%x", 255},      {"%#X", 255},      {"%#o", 8},       {"%o", 0},      {"%ld", 2147483647},
      {"%lld", -9007199254740993LL},       {"%i", -1},       {"%hd", 70000}, {"%hhd", 300},
      {"%hu", -1},      {"%u", -1},        {"%lu", -1},      {"%lx", -1},    {"%c", 'Y'},
      {"%3c|", 'a'},    {"%-3c|", 'a'},    {"%d items", 12}, {"[%+08d]", 99},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.fmt);
    char expected[64];
    // The platform's printf with the argument type the length modifier names.
    const std::string f = row.fmt;
    // "ll" is looked for first, because a format with "ll" also contains 'l'. The cast matters: a
    // variadic argument of another type than the format names is undefined behaviour.
    if (f.find("ll") != std::string::npos) std::snprintf(expected, sizeof expected, row.fmt, row.value);
    else if (f.find('l') != std::string::npos) std::snprintf(expected, sizeof expected, row.fmt, static_cast<long>(row.value));
    else std::snprintf(expected, sizeof expected, row.fmt, static_cast<int>(row.value));
    // The formatter gets the long long uncast, so it must narrow the value itself: 70000 under
    // "%hd" becomes 70000 - 65536 = 4464, and 300 under "%hhd" becomes 300 - 256 = 44.
    EXPECT_EQ(formatted(row.fmt, row.value), expected);
  }
}

TEST(PrintText, StringsAndPrecision) {
  static const Row rows[] = {
      {"%s", "abc", "abc"},        {"%5s|", "abc", "  abc|"},     {"%-5s|", "abc", "abc  |"},
      {"%.2s", "abc", "ab"},       {"[%s]", "", "[]"},             {"%s = ", "Total", "Total = "},
      {"%s", static_cast<const char*>(nullptr), "(null)"},
  };
  check(rows, std::size(rows));
  // The precision bounds the read: an unterminated array is fine with it.
  const char unterminated[3] = {'x', 'y', 'z'};
  EXPECT_EQ(formatted("%.3s", unterminated), "xyz");
}

TEST(PrintSafety, OnlyTheFirstConversionTakesTheValue) {
  // Once a conversion has taken the value, later ones are copied as text, but "%%" still becomes
  // one '%' and "%n" still vanishes. A conversion that is unknown, or broken off by the end of the
  // format, is copied too and leaves the value for a later one, as in "%q %d".
  static const Row rows[] = {
      {"%d %d", 1, "1 %d"},
      {"%s%s", "a", "a%s"},
      {"%n%d", 5, "5"},                  // %n stores nothing and writes nothing
      {"%d%n|", 5, "5|"},
      {"100%%", 0, "100%"},
      {"%d%%", 5, "5%"},
      {"%*d", 5, "%*d"},                 // '*' would read a second value
      {"%.*f", 1.0, "%.*f"},
      {"%q %d", 3, "%q 3"},              // unknown conversions are text
      {"%", 3, "%"},
      {"abc%5", 3, "abc%5"},
      {"%p", 3, "%p"},
      {"%5.2lf %e", 1.0, " 1.00 %e"},
  };
  check(rows, std::size(rows));
}

TEST(PrintSafety, MismatchedValuesAreConvertedOrLeftAsText) {
  // Numbers convert between real and integer, with the fraction dropped toward zero, while a text
  // and a number do not convert into each other and leave the conversion as it stands. 1e30 is
  // held to the largest long long, whose low 16 bits are all ones, so "%hd" reads -1.
  static const Row rows[] = {
      {"%d", 12.9, "12"},      {"%d", -12.9, "-12"},  {"%hd", 1e30, "-1"},
      {"%f", 3, "3.000000"},   {"%.1f", -2, "-2.0"},  {"%c", 89.0, "Y"},
      {"%d", "text", "%d"},    {"%s", 5, "%s"},       {"%.1e", "t", "%.1e"},
  };
  check(rows, std::size(rows));
  EXPECT_EQ(formatted("%d", std::numeric_limits<double>::quiet_NaN()), "0");
  EXPECT_EQ(formatted("%lld", 1e300), "9223372036854775807");
}

TEST(PrintSafety, NeverWritesPastTheDestinationAndReportsTheCut) {
  struct CutRow {
    const char* fmt;
    Arg arg;
    const char* whole;
  };
  static const CutRow rows[] = {
      {"%.4E", 101325.0, "1.0133E+005"},
      {"%20d|", 7, "                   7|"},
      {"%s and more", "text", "text and more"},
      {"%-12.3f|", -1.0, "-1.000      |"},
  };
  for (const auto& row : rows) {
    const std::size_t whole = std::strlen(row.whole);
    // Runs from no room at all to the first size that holds the text and its terminator. The
    // returned length must be the whole text's each time, so a caller can tell a cut by comparing
    // it with the capacity.
    for (std::size_t cap = 0; cap <= whole + 1; ++cap) {
      SCOPED_TRACE(std::string(row.fmt) + " cap " + std::to_string(cap));
      char buf[64];
      std::memset(buf, '#', sizeof buf);
      const std::size_t n = console::format(buf + 8, cap, row.fmt, row.arg);
      EXPECT_EQ(n, whole);
      for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(buf[k], '#');
      // With a capacity of 0 this loop starts at byte 8 itself: not even a terminator may be
      // written.
      for (std::size_t k = 8 + cap; k < sizeof buf; ++k) EXPECT_EQ(buf[k], '#');
      if (cap > 0) {
        EXPECT_EQ(std::string(buf + 8), std::string(row.whole, cap - 1 < whole ? cap - 1 : whole));
      }
    }
  }
}

TEST(PrintSafety, HugeWidthsAndPrecisionsStayBounded) {
  char buf[16];
  // The length counts "1." and two thousand million zeros, although the buffer holds 15 characters
  // and the terminator.
  EXPECT_EQ(console::format(buf, sizeof buf, "%.2000000000f", 1.0), 2000000002u);
  EXPECT_STREQ(buf, "1.0000000000000");
  // A width beyond the range of int is held to its largest value, 2147483647, instead of wrapping
  // around.
  EXPECT_EQ(console::format(buf, sizeof buf, "%999999999999d", 1), 2147483647u);
  // -1e308 has a sign and 309 integer digits, which makes 310; the point and 400 decimals add 401.
  EXPECT_EQ(console::format(buf, sizeof buf, "%.400f", -1e308), 310u + 401u);
  EXPECT_STREQ(buf, "-10000000000000");
}

TEST(PrintToStdout, WritesTheWholeText) {
  testing::internal::CaptureStdout();
  // The count is in bytes: 12 up to the value, 11 for "3.0480E-001" and 3 for " km".
  EXPECT_EQ(console::print("\nAltitude = %.4E km", 0.3048), 26u);
  console::print("%500d|", 1);
  // put does not read its text as a format, so a lone '%' comes out unchanged.
  console::put("100% plain");
  console::put_line("");
  console::flush();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, "\nAltitude = 3.0480E-001 km" + std::string(499, ' ') + "1|100% plain\n");
}

}  // namespace

namespace {

// Where the value's conversion lies in the whole text; rows worked by hand.
TEST(PrintSpan, FormatSaysWhereTheConversionsTextLies) {
  // The span is half-open and counts bytes of the output, padding included: in "x = %8ld m" the
  // value starts after 4 bytes and its width of 8 ends it at 12. Where no conversion takes the
  // value, begin and end both equal the length of the text.
  struct SpanRow {
    const char* fmt;
    Arg arg;
    // With after_percent the format begins just behind a '%' already consumed. "hu items" is then
    // read as "%hu items", while a further '%' completes "%%" and leaves the "d" after it as plain
    // text.
    console::FormatStart start;
    const char* expected;
    std::size_t begin, end;
  };
  using console::FormatStart;
  static const SpanRow rows[] = {
      {"%d", 1234, FormatStart::text, "1234", 0, 4},
      {"x = %8ld m", 1234L, FormatStart::text, "x =     1234 m", 4, 12},
      {"100%% %d", -5, FormatStart::text, "100% -5", 5, 7},
      {"%n%d", 12, FormatStart::text, "12", 0, 2},             // %n takes no value
      {"%q%d", 12, FormatStart::text, "%q12", 2, 4},           // %q is text
      {"%*d %d", 7, FormatStart::text, "%*d 7", 4, 5},
      {"%.2lf%d", 1.5, FormatStart::text, "1.50%d", 0, 4},     // only the first takes it
      {"no conversion", 1, FormatStart::text, "no conversion", 13, 13},
      {"%.0d", 0, FormatStart::text, "", 0, 0},                // an empty output: empty span
      {"hu items", 65535u, FormatStart::after_percent, "65535 items", 0, 5},
      {"08.3lf", 1.5, FormatStart::after_percent, "0001.500", 0, 8},
      {"%d", 5, FormatStart::after_percent, "%d", 2, 2},       // "%%d"
      {"q", 5, FormatStart::after_percent, "%q", 2, 2},
  };
  for (const SpanRow& row : rows) {
    SCOPED_TRACE(std::string(row.fmt) + " -> " + row.expected);
    char buf[64];
    const console::Formatted f = console::format_span(buf, sizeof buf, row.fmt, row.arg, row.start);
    EXPECT_EQ(std::string(buf), row.expected);
    EXPECT_EQ(f.size, std::strlen(row.expected));
    EXPECT_EQ(f.value.begin, row.begin);
    EXPECT_EQ(f.value.end, row.end);
  }
}

TEST(PrintSpan, CountsTheWholeTextBeyondACut) {
  char buf[4];
  const console::Formatted f = console::format_span(buf, sizeof buf, "ab %6d", 42);
  EXPECT_STREQ(buf, "ab ");
  // Three bytes of text and a width of 6 make 9. The value's span, 3 to 9, lies wholly behind the
  // cut and is still reported as if there were room.
  EXPECT_EQ(f.size, 9u);
  EXPECT_EQ(f.value.begin, 3u);
  EXPECT_EQ(f.value.end, 9u);
}

TEST(PrintSpan, ConversionLengthFollowsTheSameGrammar) {
  struct LengthRow {
    const char* after;
    std::size_t expected;
  };
  // The length runs from the first flag through the conversion letter: "08.3lf" is 6, and the text
  // after it is not counted. Zero means that no conversion can be read there, because of a '*', an
  // unknown letter or an early end.
  static const LengthRow rows[] = {
      {"d", 1}, {"08.3lf items", 6}, {"hhu", 3}, {"lld", 3}, {"-+ #0x", 6},
      {"*d", 0}, {".*f", 0}, {"q", 0}, {"", 0}, {"5", 0}, {"%", 0},
  };
  for (const LengthRow& row : rows) {
    SCOPED_TRACE(row.after);
    EXPECT_EQ(console::conversion_length(row.after), row.expected);
  }
}

}  // namespace

// A real printed into a roomy text (composed there in one pass) and into a
// text of exactly its size, or one too small (printed by the general loop),
// agree in every byte, in the value's span and in the whole length.
// Expected texts worked by hand by the half-up rule on 16 digits.
TEST(PrintReal, RoomyExactAndCutTextsAgree) {
  struct AgreeRow {
    const char* fmt;
    double value;
    const char* expected;
    std::size_t begin, end;
  };
  // 0.0001234 has exponent -4 and stays in fixed notation, while 1e-5 is one step lower and takes
  // the exponent form. In the "%.4lf km" row the span ends at 14: nine integer digits, the point
  // and four decimals.
  static const AgreeRow rows[] = {
      {"%+010.3f", -2.5, "-00002.500", 0, 10},
      {"%-12.2E|", 1234.5, "1.23E+003   |", 0, 12},
      {"T = % 8.1f K", 288.15, "T =    288.2 K", 4, 12},  // 288.1|5 rounds up
      {"%012g", -0.0001234, "-000.0001234", 0, 12},
      {"%G", 1e-5, "1E-005", 0, 6},
      {"%13.4e", 0.0, "  0.0000e+000", 0, 13},
      {"x%gy", 100000.0, "x100000y", 1, 7},
      {"x%gy", 1e6, "x1e+006y", 1, 7},
      {"%.4lf km", 123456789.123456789, "123456789.1235 km", 0, 14},
      {"%.9lf", 12345678.9, "12345678.900000000", 0, 18},  // digits past the 16th are 0
      {"%.3f", 9999.9996, "10000.000", 0, 9},              // the carry adds a digit
      {"%.2e", -9.9996, "-1.00e+001", 0, 10},
      {"%8.3g|", 0.00012345, "0.000123|", 0, 8},
  };
  for (const AgreeRow& row : rows) {
    SCOPED_TRACE(std::string(row.fmt) + " -> " + row.expected);
    const std::size_t n = std::strlen(row.expected);
    char roomy[256];
    const console::Formatted f = console::format_span(roomy, sizeof roomy, row.fmt, row.value);
    EXPECT_STREQ(roomy, row.expected);
    EXPECT_EQ(f.size, n);
    EXPECT_EQ(f.value.begin, row.begin);
    EXPECT_EQ(f.value.end, row.end);
    // n + 1 holds the text and its terminator exactly; n loses the last character. Both are
    // compared with the same span and length as the roomy text.
    for (std::size_t cap : {n + 1, n}) {
      SCOPED_TRACE(cap);
      char small[256];
      std::memset(small, '#', sizeof small);
      const console::Formatted g = console::format_span(small, cap, row.fmt, row.value);
      EXPECT_EQ(std::string(small, cap - 1), std::string(row.expected, cap - 1));
      EXPECT_EQ(small[cap - 1], '\0');
      // The byte just behind the capacity must keep its mark.
      EXPECT_EQ(small[cap], '#');
      EXPECT_EQ(g.size, n);
      EXPECT_EQ(g.value.begin, row.begin);
      EXPECT_EQ(g.value.end, row.end);
    }
  }
}
