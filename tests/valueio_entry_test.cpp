// vin's body fed from a text instead of standard input: the prompt it
// writes, what it stores, and that it takes exactly one line.
#include "valueio/entry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace {

// What one call of enter leaves behind, gathered so that a row can check the prompt, the variable
// and the input position together.
struct Entered {
  std::string prompt;
  double stored;
  // Characters used up, the newline included: "2500\nnext\n" gives 5, an unterminated "abc" 3, an
  // empty source 0.
  std::size_t taken;
};

Entered enter_double(const char* conversion, double def, const char* units, const std::string& typed) {
  console::LineSource line = console::LineSource::from_text(typed.data(), typed.size());
  // Neither the default nor a typed number in these tests, so finding -7 afterwards proves that
  // nothing was stored.
  double value = -7.0;
  testing::internal::CaptureStdout();
  valueio::enter(line, "Altitude", &value, conversion, def, units);
  std::fflush(stdout);
  return Entered{testing::internal::GetCapturedStdout(), value, line.taken()};
}

TEST(Enter, ReadsOneLineFromAnySource) {
  struct Row {
    const char* conversion;
    const char* units;
    std::string typed;
    const char* prompt;
    double stored;
    std::size_t taken;
  };
  // The comma ends the number in "1,500", so 1 is stored although all 6 characters are taken. A
  // newline in the conversion shows inside the prompt, ahead of the units.
  static const Row rows[] = {
      {"lf", "ft", "2500\nnext\n", "Altitude [1,000 ft] ? ", 2500.0, 5},
      {"lf", "ft", "\n", "Altitude [1,000 ft] ? ", 1000.0, 1},
      {"lf", "", "abc", "Altitude [1,000] ? ", 1000.0, 3},
      {"lf", "ft", "", "Altitude [1,000 ft] ? ", 1000.0, 0},
      {"le", "m", " 3e4 m\n", "Altitude [1 E3 m] ? ", 30000.0, 7},
      {"lf\n", "ft", "1,500\n", "Altitude [1,000\n ft] ? ", 1.0, 6},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.conversion) + " typed \"" + row.typed + "\"");
    const Entered got = enter_double(row.conversion, 1000.0, row.units, row.typed);
    EXPECT_EQ(got.prompt, row.prompt);
    EXPECT_EQ(got.stored, row.stored);
    EXPECT_EQ(got.taken, row.taken);
  }
}

// The bad conversion shows up only after "Altitude [" is out, hence the half prompt before the two
// error lines.
TEST(Enter, AConversionOfNoKindTakesNoLine) {
  const Entered got = enter_double("q", 1000.0, "ft", "2500\n");
  EXPECT_EQ(got.prompt, "Altitude [cf ERROR\nVIN ERROR\n");
  EXPECT_EQ(got.stored, -7.0);
  EXPECT_EQ(got.taken, 0u);
}

}  // namespace
