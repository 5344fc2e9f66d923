// The library against the values printed in the standard's tables
// (data/*.csv), each within its band (see reference_values.h).
#include <gtest/gtest.h>

#include "tests/ussa76/reference_values.h"
#include "tests/ussa76/support.h"

namespace {

using ussa76_test::describe;
using ussa76_test::judge;
using ussa76_test::load_reference_rows;
using ussa76_test::ReferenceRow;

// A generous lower bound, so that a lost or truncated data file fails.
constexpr std::size_t kFewestRows = 140;

void check_rows(bool upper) {
  const std::vector<ReferenceRow> rows = load_reference_rows(USSA76_REFERENCE_DIR);
  ASSERT_GE(rows.size(), kFewestRows) << "data files in " << USSA76_REFERENCE_DIR;
  for (const ReferenceRow& row : rows) {
    const ussa76_test::Judgement j = judge(row);
    if (j.upper != upper) continue;
    SCOPED_TRACE(describe(row));
    ASSERT_TRUE(j.evaluated) << "no such quantity";
    EXPECT_TRUE(j.agrees) << "computed " << j.computed << ", relative difference "
                          << j.relative_difference << ", " << j.digit_units
                          << " units of the last printed digit";
  }
}

TEST(Ussa76PrintedTables, BelowEightySixKilometresWithinOneUnitOfTheLastDigit) { check_rows(false); }

TEST(Ussa76PrintedTables, FromEightySixKilometresWithinTheTablesNoise) {
  check_rows(true);
}

}  // namespace
