// VALUE words: numbers and FROM:TO:STEP ranges, their row counts, and
// where they end. Expected counts worked by hand.
#include "table/value_list.h"

#include <gtest/gtest.h>

#include <cmath>

namespace atmtable {
namespace {

struct Case {
  const char* word;
  ValueStatus status;
  std::uint64_t rows;
  double last;  // the last row's value when ok
};

const Case cases[] = {
    {"0", ValueStatus::ok, 1, 0},
    {"-5000", ValueStatus::ok, 1, -5000},
    {"+5000", ValueStatus::ok, 1, 5000},
    {"1.5e3", ValueStatus::ok, 1, 1500},
    {"-.5", ValueStatus::ok, 1, -0.5},
    {"0:30000:500", ValueStatus::ok, 61, 30000},
    {"-5000:0:500", ValueStatus::ok, 11, 0},
    {"0:-5000:-500", ValueStatus::ok, 11, -5000},
    {"7:7:1", ValueStatus::ok, 1, 7},
    {"7:7:-1", ValueStatus::ok, 1, 7},
    {"0:1000:300", ValueStatus::ok, 4, 900},          // stops short of TO
    {"0:0.01:0.1", ValueStatus::ok, 1, 0},            // TO a tenth of a step away
    {"0:0.3:0.1", ValueStatus::ok, 4, 0.3},           // 0.3/0.1 = 2.9999999999999996
    {"0:1:0.1", ValueStatus::ok, 11, 1},
    // Ends far larger than the step: their own rounding, not the step's,
    // keeps the count off a whole number (2.9999996 steps).
    {"999999.9997:1000000:0.0001", ValueStatus::ok, 4, 1000000},
    {"-4999.9999997:-5000:-0.0000001", ValueStatus::ok, 4, -5000},
    {"999999.9997:1000000.00015:0.0001", ValueStatus::ok, 5, 1000000.0001},
    // Decimal counting: the rows are tenths, exactly, not multiples of 0.1.
    {"0:0.7:0.1", ValueStatus::ok, 8, 0.7},
    {"1e3:1.5e3:0.5e2", ValueStatus::ok, 11, 1500},
    {"0.000001:0.000003:0.000001", ValueStatus::ok, 3, 0.000003},
    // Seventeen digits at the common exponent are still decimals: three
    // tenths apart, where the doubles are eighths apart.
    {"1000000000000000.1:1000000000000000.3:0.1", ValueStatus::ok, 3, 1000000000000000.3},
    // Eighteen significant digits are still decimals: a step just over a
    // tenth is short of 0.3 after two steps (in doubles it would reach it).
    {"0:0.3:0.100000000000000001", ValueStatus::ok, 3, 0.2},
    // Twenty significant digits: counted in doubles, to within rounding.
    {"0:1:0.10000000000000000001", ValueStatus::ok, 11, 1},
    // A step of 20 significant digits, larger than TO: one row. (Its digits
    // as an integer pass 2^64, which is 18446744073709551616.)
    {"0:0.001:0.18446744073709551617", ValueStatus::ok, 1, 0},
    {"-5000:1000000:10", ValueStatus::ok, 100501, 1000000},
    {"0:9999999:1", ValueStatus::ok, 10000000, 9999999},  // exactly the most
    {"0:10000000:1", ValueStatus::too_many_rows, 0, 0},
    {"-1e308:1e308:1", ValueStatus::too_many_rows, 0, 0},  // TO - FROM is infinite
    // TO - FROM overflows, but the steps are two: the range's own ends say
    // whether the standard takes it, not a row count.
    {"-1e308:1e308:1e308", ValueStatus::ok, 3, 1e308},
    {"1.7e308:-1.7e308:-1e308", ValueStatus::ok, 4, -1.3e308},
    // The same in doubles (a step of 20 significant digits): each row
    // halved on the way, so FROM + 3·STEP does not overflow.
    {"1.7e308:-1.7e308:-1.0000000000000000001e308", ValueStatus::ok, 4, -1.3e308},
    // A decimal below the smallest subnormal is the nearest double, zero.
    {"1e-400", ValueStatus::ok, 1, 0},
    {"-1e-400", ValueStatus::ok, 1, -0.0},
    {"0.0000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "0000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "0000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "0000000000000000000000000000000000000000000000000000000000000000000000000000000001",
     ValueStatus::ok, 1, 0},
    {"1e-99999999999999999999", ValueStatus::ok, 1, 0},
    {"1e-320", ValueStatus::ok, 1, 1e-320},  // a subnormal, as it stands
    {"0:1:1e-400", ValueStatus::zero_step, 0, 0},
    // Overflows stay refused, however they are written.
    {"1e400", ValueStatus::out_of_range, 0, 0},
    {"0.001e312", ValueStatus::out_of_range, 0, 0},
    {"100000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "0000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "0000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "0000000000000000000000000000000000000000000000000000000000000000000000000000000000e-10",
     ValueStatus::out_of_range, 0, 0},
    {"0:1:0", ValueStatus::zero_step, 0, 0},
    {"0:1:-0.5", ValueStatus::wrong_sign, 0, 0},
    {"1:0:0.5", ValueStatus::wrong_sign, 0, 0},
    {"", ValueStatus::empty, 0, 0},
    {"+", ValueStatus::not_a_number, 0, 0},
    {"+-1", ValueStatus::not_a_number, 0, 0},
    {"1e999", ValueStatus::out_of_range, 0, 0},
    {"nan", ValueStatus::not_a_number, 0, 0},
    {"-inf", ValueStatus::not_a_number, 0, 0},
    {"0x10", ValueStatus::not_a_number, 0, 0},
    {"10 ", ValueStatus::not_a_number, 0, 0},
    {"1:2", ValueStatus::not_a_number, 0, 0},
    {"1:2:3:4", ValueStatus::not_a_number, 0, 0},
    {"1::3", ValueStatus::not_a_number, 0, 0},
    {"::", ValueStatus::not_a_number, 0, 0},
};

TEST(ValueList, WordsReadAsNumbersAndRanges) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const ValueRange range = parse_value(c.word);
    EXPECT_EQ(range.status, c.status);
    if (c.status != ValueStatus::ok) continue;
    EXPECT_EQ(range.rows, c.rows);
    EXPECT_EQ(value_at(range, range.rows - 1), c.last);
    EXPECT_EQ(std::signbit(value_at(range, range.rows - 1)), std::signbit(c.last));
    EXPECT_EQ(value_at(range, 0), range.from);
  }
}

// parse_value keeps to the row limit by itself, whatever its caller adds
// up: a count just at it, and one past it, both ways a count is reached.
TEST(ValueList, OneRangeKeepsToTheRowLimit) {
  struct Limit {
    const char* word;
    ValueStatus status;
  };
  static const Limit limits[] = {
      // Counted in decimal: exactly, so 9999999.9999999 is short of a step.
      {"1:10000000:1", ValueStatus::ok},
      {"0:10000000:1", ValueStatus::too_many_rows},
      {"0:9999999.9999999:1", ValueStatus::ok},
      // Counted in doubles (21 digits): 9999999.995 steps is within
      // rounding of 10^7, so TO is a row, one too many.
      {"0:9999999.9950000000001:1", ValueStatus::too_many_rows},
      {"0:9999999.0000000000001:1", ValueStatus::ok},
      {"0:1e7:1.00000000000000000001", ValueStatus::too_many_rows},
      {"0:9.999999e-294:1e-300", ValueStatus::ok},
      {"0:1e-293:1e-300", ValueStatus::too_many_rows},
  };
  for (const Limit& l : limits) {
    SCOPED_TRACE(l.word);
    const ValueRange range = parse_value(l.word);
    EXPECT_EQ(range.status, l.status);
    if (l.status == ValueStatus::ok) {
      EXPECT_EQ(range.rows, max_rows);
    }
  }
}

// A range counts in decimal: row i is the double nearest FROM + i·STEP
// worked in decimal, 3 tenths and 7 tenths, not 3·0.1 = 0.30000000000000004.
TEST(ValueList, DecimalRangesCountInDecimal) {
  const ValueRange range = parse_value("0:1:0.1");
  ASSERT_EQ(range.status, ValueStatus::ok);
  EXPECT_EQ(value_at(range, 3), 0.3);
  EXPECT_EQ(value_at(range, 7), 0.7);
  EXPECT_EQ(value_at(range, 8), 0.8);
  const ValueRange feet = parse_value("-16404.2:16404.2:0.1");
  ASSERT_EQ(feet.status, ValueStatus::ok);
  EXPECT_EQ(value_at(feet, 1), -16404.1);
  EXPECT_EQ(value_at(feet, 164042), 0.0);
  EXPECT_EQ(value_at(feet, 164043), 0.1);
}

// Counted in doubles, the rows are FROM + i·STEP in double arithmetic, each
// from its index: adding up 0.1 would give 0.7999999999999999 at the
// eighth, and 8 · 0.1 is 0.8.
TEST(ValueList, RowsAreFromPlusIndexTimesStep) {
  const ValueRange range = parse_value("0:1:0.10000000000000000001");
  ASSERT_EQ(range.status, ValueStatus::ok);
  EXPECT_EQ(value_at(range, 3), 3 * 0.1);
  EXPECT_EQ(value_at(range, 7), 0.7000000000000001);
  EXPECT_EQ(value_at(range, 8), 0.8);
}

}  // namespace
}  // namespace atmtable
