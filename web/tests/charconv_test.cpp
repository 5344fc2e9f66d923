// The WebAssembly build's to_chars and from_chars for double against the
// native standard library's (libstdc++), byte for byte: chosen values at
// every edge of the layouts, then many random doubles of every magnitude.
#include "web/wasm/charconv_double.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cfloat>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

using web_charconv::Layout;

// Holds the web build's double conversions to the standard library's results, with the library as
// the oracle. For writing, a value goes through both sides in four layouts and at 17 precisions,
// and the texts must match. For reading, a text goes through both parsers, which must agree on
// error code, characters consumed and value bits. The tests feed these helpers chosen edge cases
// first, then random doubles from fixed seeds.
std::string ours(double x, Layout layout) {
  char buf[400];
  const auto r = web_charconv::shortest(buf, buf + sizeof buf, x, layout);
  EXPECT_EQ(r.ec, std::errc());
  return std::string(buf, r.ptr);
}

std::string theirs(double x, Layout layout) {
  // The fixed layout needs the room: the smallest subnormal, 5e-324, becomes "0.", 323 zeros and a
  // 5, which is 326 characters.
  char buf[400];
  std::to_chars_result r{};
  switch (layout) {
    // Without a format the library picks the shorter of fixed and scientific, so this differs from
    // general: 100000.0 gives "1e+05" here but "100000" there.
    case Layout::shortest: r = std::to_chars(buf, buf + sizeof buf, x); break;
    case Layout::general: r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general); break;
    case Layout::fixed: r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed); break;
    case Layout::scientific:
      r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
      break;
  }
  return std::string(buf, r.ptr);
}

// A failed ASSERT leaves just this helper, so the rest of the checks for x are skipped while the
// caller goes on to its next value.
void expect_same_text(double x) {
  for (const Layout layout : {Layout::shortest, Layout::general, Layout::fixed, Layout::scientific}) {
    SCOPED_TRACE(static_cast<int>(layout));
    ASSERT_EQ(ours(x, layout), theirs(x, layout)) << "x bits " << std::hexfloat << x;
  }
  for (int digits = 1; digits <= 17; ++digits) {
    char a[400], b[400];
    const auto r = web_charconv::with_precision(a, a + sizeof a, x, 'g', digits);
    const auto s = std::to_chars(b, b + sizeof b, x, std::chars_format::general, digits);
    ASSERT_EQ(std::string(a, r.ptr), std::string(b, s.ptr)) << digits;
  }
}

void expect_same_read(const std::string& text) {
  double a = -7, b = -7;
  const auto r = web_charconv::from_chars(text.data(), text.data() + text.size(), a);
  const auto s = std::from_chars(text.data(), text.data() + text.size(), b);
  EXPECT_EQ(r.ec, s.ec) << text;
  EXPECT_EQ(r.ptr - text.data(), s.ptr - text.data()) << text;
  if (r.ec == std::errc() && s.ec == std::errc()) {
    std::uint64_t ba, bb;
    std::memcpy(&ba, &a, 8);
    std::memcpy(&bb, &b, 8);
    // Bits are compared because == would take -0 for 0. Two NaNs may differ in their bits and
    // pass; a NaN on one side alone still fails.
    if (!std::isnan(a) || !std::isnan(b)) {
      EXPECT_EQ(ba, bb) << text;
    }
  }
}

TEST(WebCharconv, WritesChosenValuesAsTheStandardLibraryDoes) {
  static const double cases[] = {
      0.0, -0.0, 1.0, -1.0, 0.1, 0.3, 0.30000000000000004, 1e-7, 2.2274312393804936e-07,
      1e-5, 1e-4, 1e-3, 123.456, 1e15, 1e16, 1e17, 1e21, 1e22, 1e23, 9007199254740992.0,
      9007199254740993.0, 12345678901234567.0, 5.546527824510641e+19, 123456789012345680000.0,
      5e+05, 1000000.0, 80000000000.0, 7.584816778513667e+24, 2.2250738585072014e-308,
      4.9406564584124654e-324, DBL_MAX, -DBL_MAX, 0x1p-30, 0x1p60, 0x1p-1022, 101325.0,
      -5000.0, 84852.04584490575, 1.2249991558877122, 3.0235377205265594e-07,
      // general's layout turns at 1e-4 and 1e6; the plain one at equal lengths.
      999999.0, 1000000.0, 1234567.5, 123456.7, 0.0001, 0.0001234, 0.00001234, 100000.0,
  };
  for (const double x : cases) {
    SCOPED_TRACE(x);
    expect_same_text(x);
  }
}

TEST(WebCharconv, WritesRandomDoublesAsTheStandardLibraryDoes) {
  std::mt19937_64 random(20261224);
  // Any bit pattern: every exponent, subnormals too.
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t bits = random();
    double x;
    std::memcpy(&x, &bits, 8);
    if (!std::isfinite(x)) continue;
    expect_same_text(x);
  }
  // The magnitudes a table holds, 1e-16 to 1e26, on a finer grid.
  std::uniform_real_distribution<double> exponent(-16, 26);
  // Drawing the exponent gives every decade an equal share; drawing the value itself would put
  // about 99% of the samples in the top two decades.
  for (int i = 0; i < 20000; ++i) expect_same_text(std::pow(10.0, exponent(random)));
}

TEST(WebCharconv, ReadsAsTheStandardLibraryDoes) {
  // Some neighbours straddle a rounding limit: 2.4703282292062327e-324 lies just below half the
  // smallest subnormal and the text ending in 28 just above it, while 1.7976931348623159e308 is
  // past the point where DBL_MAX rounds to infinity.
  static const char* const cases[] = {
      "0", "-0", "1", "-1", "0.1", ".5", "5.", "-.5", "1e5", "1E5", "1e+5", "1e-5", "1e", "1e+",
      "1e-", "1.5e3x", "12abc", "0x10", "+1", " 1", "", "-", ".", "e5", "inf", "-inf", "INF",
      "infinity", "Infinity", "infinit", "nan", "NaN", "-nan", "1e400", "-1e400", "1e-400",
      "0e-400", "0.000e999", "4.9406564584124654e-324", "2.4703282292062327e-324",
      "2.4703282292062328e-324", "1.7976931348623157e308", "1.7976931348623159e308",
      "1000000", "-5000:1000000:1000", "99999999999999999999999999", "0.30000000000000004",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    expect_same_read(text);
  }
  std::mt19937_64 random(7);
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t bits = random();
    double x;
    std::memcpy(&x, &bits, 8);
    if (!std::isfinite(x)) continue;
    char buf[64];
    // The precision cycles through 1 to 17 digits, so most texts are rounded forms of x. Rounding
    // can even leave the range: a value near DBL_MAX at one digit reads "2e+308", which both
    // parsers must treat alike.
    expect_same_read(std::string(buf, std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 1 + i % 17).ptr));
  }
}

}  // namespace
