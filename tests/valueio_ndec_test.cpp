#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "valueio/valueio.h"

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double pi = 3.14159265358979323846;

struct Row {
  double value;
  bool single;  // stored as a float (the conversion is then of kind 8)
  const char* conversion;
  int expected;
};

int ndec_of(const Row& row) {
  if (row.single) {
    const float f = static_cast<float>(row.value);
    return valueio::ndec(&f, row.conversion);
  }
  return valueio::ndec(&row.value, row.conversion);
}

TEST(Ndec, FewestDecimalsThatReadBack) {
  static const Row rows[] = {
      {1000.0, false, "lf", 0},
      {0.1, false, "lf", 1},
      // At one decimal -0.25 prints as -0.3 (half up), 0.05 away.
      {-0.25, false, "lf", 2},
      // The float 0.1 lies 1.5e-9 above 0.1: only narrowing the text back to
      // a float makes 0.1 match it.
      {0.1, true, "f", 1},
      {0.1, true, "e", 0},
      {pi, true, "f", 7},
      {pi, false, "lf", 9},
      {1.0 / 3.0, false, "lf", 9},
      // The tolerance is absolute: below 1e-9 the text 0 is close enough...
      {1e-10, false, "lf", 0},
      // ...but a difference equal to it is not.
      {1e-9, false, "lf", 9},
      // No text of ten significant digits comes within 1e-9 of 10^11 + 1.
      {1e11 + 1, false, "le", 10},
      {1e11 + 1, false, "lg", 10},
      // With g the count is significant digits, and 0 means 1.
      {0.75, true, "g", 2},
      {0.75, false, "lg", 2},
      {0.0, false, "lf", 0}, {-0.0, false, "le", 0},
      {0.0, true, "E", 0}, {-0.0, true, "g", 0},
      // Only the real letter of the conversion string counts.
      {1234.5, false, "%.4lf", 1}, {1234.5, false, "%12.3LE", 4},
      {12345.678, false, "le", 7},
      // Large doubles in fixed notation: the text of 1e300 reads back exactly;
      // DBL_MAX's 16 digits read back beyond the double range.
      {1e300, false, "lf", 0}, {-1e300, false, "lf", 0}, {DBL_MAX, false, "lf", 10},
      {DBL_MAX, false, "le", 10}, {FLT_MAX, true, "e", 7},
      {5e-324, false, "le", 0},
      // No real letter: nothing to search, 0 is given (no caller passes
      // such a conversion; the value is still read as a double).
      {1234.5, false, "d", 0}, {0.1, false, "lu", 0}, {pi, false, "hd", 0},
      {pi, false, "c", 0}, {pi, false, "s", 0},
      // Not finite: no count describes it, 0 is given.
      {inf, false, "lf", 0}, {-inf, false, "le", 0}, {nan, false, "lg", 0},
      {inf, true, "f", 0}, {nan, true, "e", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.value) + (row.single ? " float " : " double ") +
                 row.conversion);
    EXPECT_EQ(ndec_of(row), row.expected);
  }
}

TEST(Ndec, LeavesTheValueAsItIs) {
  const double value = 0.1;
  EXPECT_EQ(valueio::ndec(&value, "lf"), 1);
  EXPECT_EQ(value, 0.1);
}

}  // namespace
