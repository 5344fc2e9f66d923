/*
 * Checks the console's double-to-decimal conversion against std::to_chars, digit for digit, and
 * then its half-up rounding. reference turns the library's text into trimmed digits and an
 * exponent, expect_same_digits compares to_decimal with that, and the first two tests feed it
 * chosen edge values and random bit patterns. The last test checks round_half_up against written
 * results.
 */
#include "console/decimal.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

namespace {

// The value's 16 significant digits and exponent as the standard library
// writes them, trailing zeros dropped: "1.0132500000000000e+05" -> "101325", 5.
std::string reference(double v, int& exponent) {
  char text[40];
  const auto end =
      std::to_chars(text, text + sizeof text, std::fabs(v), std::chars_format::scientific, 15).ptr;
  *end = '\0';
  std::string digits = std::string(1, text[0]) + std::string(text + 2, 15);
  // One digit, the point, 15 digits and the 'e' fill indexes 0 to 17, so the signed exponent
  // starts at 18.
  exponent = std::atoi(text + 18);
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  if (digits.empty()) exponent = 0;
  return digits;
}

void expect_same_digits(double v) {
  int exponent = 0;
  const std::string expected = reference(v, exponent);
  const console::detail::DecimalDigits d = console::detail::to_decimal(v);
  ASSERT_EQ(std::string(d.digits, static_cast<std::size_t>(d.count)), expected) << v;
  ASSERT_EQ(d.exponent, exponent) << v;
}

TEST(DecimalDigits, SixteenDigitsAtTheEdgesOfEveryPath) {
  static const double values[] = {
      0.0, 1.0, 101325.0, 0.1, 288.15, 1.0 / 3.0, 2.0 / 3.0,
      1e-12, 9.999999999999999e-13, 1e16, 9999999999999998.0, 1e15, 999999999999999.9,
      // Exact ties at the 17th digit round to even, as the library does.
      1234567890123456.5, 1234567890123457.5, 0.5, 2.5e-12,
      75017.9703290831, 5e-324, 2.2250738585072014e-308, 1.7976931348623157e308,
  };
  for (double v : values) expect_same_digits(v);
  for (int k = -20; k <= 20; ++k) {
    const double p = std::pow(10.0, k);
    expect_same_digits(p);
    expect_same_digits(std::nextafter(p, 0.0));
    expect_same_digits(std::nextafter(p, 1e300));
  }
}

TEST(DecimalDigits, SixteenDigitsOfRandomValues) {
  std::mt19937_64 random(20261222);
  for (int k = 0; k < 200000; ++k) {
    // Random bit patterns across the fast path's range and beyond it.
    const int exponent = 1023 - 50 + static_cast<int>(random() % 110);
    // The biased exponent runs from 973 to 1082, so values lie from 2^-50 to just under 2^60; the
    // sign bit stays clear and no zero, subnormal, infinity or NaN arises.
    const std::uint64_t bits = (static_cast<std::uint64_t>(exponent) << 52) |
                               (random() & ((std::uint64_t{1} << 52) - 1));
    double v;
    std::memcpy(&v, &bits, sizeof v);
    expect_same_digits(v);
  }
}

TEST(DecimalDigits, HalfUpRoundingCarries) {
  // Five significant digits are kept: the dropped 5 rounds 9.9999 up, the carry runs through the
  // nines, and 10 is left as digit 1 with exponent 1.
  console::detail::DecimalDigits d = console::detail::to_decimal(9.99995);
  console::detail::round_half_up(d, 5);
  EXPECT_EQ(std::string(d.digits, static_cast<std::size_t>(d.count)), "1");
  EXPECT_EQ(d.exponent, 1);

  d = console::detail::to_decimal(0.00049);
  console::detail::round_half_up(d, 0);  // nothing held reaches the kept place
  EXPECT_EQ(d.count, 0);

  // With no digits kept, a first dropped digit of 5 still rounds up, giving 0.001.
  d = console::detail::to_decimal(0.0005);
  console::detail::round_half_up(d, 0);
  EXPECT_EQ(std::string(d.digits, 1), "1");
  EXPECT_EQ(d.exponent, -3);
}

}  // namespace
