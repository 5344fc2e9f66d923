#include "console/screen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The PC palette in its own order, with the ANSI colour of the same look:
// the base eight as SGR 30-37 / 40-47, the bright eight as 90-97 / 100-107.
struct Colour {
  int pc;
  const char* name;
  const char* text;
  const char* background;
};

TEST(Screen, EveryPaletteColourSelectsTheAnsiColourOfTheSameLook) {
  static const Colour kPalette[] = {
      {0, "black", "\033[30m", "\033[40m"},
      {1, "blue", "\033[34m", "\033[44m"},
      {2, "green", "\033[32m", "\033[42m"},
      {3, "cyan", "\033[36m", "\033[46m"},
      {4, "red", "\033[31m", "\033[41m"},
      {5, "magenta", "\033[35m", "\033[45m"},
      {6, "brown", "\033[33m", "\033[43m"},
      {7, "light grey", "\033[37m", "\033[47m"},
      {8, "dark grey", "\033[90m", "\033[100m"},
      {9, "light blue", "\033[94m", "\033[104m"},
      {10, "light green", "\033[92m", "\033[102m"},
      {11, "light cyan", "\033[96m", "\033[106m"},
      {12, "light red", "\033[91m", "\033[101m"},
      {13, "light magenta", "\033[95m", "\033[105m"},
      {14, "yellow", "\033[93m", "\033[103m"},
      {15, "white", "\033[97m", "\033[107m"},
  };
  for (const Colour& c : kPalette) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(console::text_colour_sequence(c.pc), nullptr);
    ASSERT_NE(console::background_sequence(c.pc), nullptr);
    EXPECT_EQ(std::string(console::text_colour_sequence(c.pc)), c.text);
    EXPECT_EQ(std::string(console::background_sequence(c.pc)), c.background);
  }
}

TEST(Screen, NumbersOutsideThePaletteHaveNoSequence) {
  static const int kOutside[] = {-1, 16, 255, -2147483647 - 1};
  for (int colour : kOutside) {
    SCOPED_TRACE(colour);
    EXPECT_EQ(console::text_colour_sequence(colour), nullptr);
    EXPECT_EQ(console::background_sequence(colour), nullptr);
  }
}

}  // namespace
