#include "console/screen.h"

#include "console/print.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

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

// Standard output on a pseudo-terminal for the fixture's lifetime, with the
// bytes each operation writes read back from its other side.
class ScreenOnTerminal : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, nullptr), 0);
    termios raw{};
    ASSERT_EQ(tcgetattr(slave_, &raw), 0);
    cfmakeraw(&raw);  // bytes pass unchanged
    ASSERT_EQ(tcsetattr(slave_, TCSANOW, &raw), 0);
    std::fflush(stdout);
    saved_ = dup(STDOUT_FILENO);
    ASSERT_GE(dup2(slave_, STDOUT_FILENO), 0);
  }

  void TearDown() override {
    restore_stdout();
    if (slave_ >= 0) close(slave_);
    if (master_ >= 0) close(master_);
  }

  void restore_stdout() {
    if (saved_ < 0) return;
    std::fflush(stdout);
    dup2(saved_, STDOUT_FILENO);
    close(saved_);
    saved_ = -1;
  }

  // What reached the terminal since the last call: everything up to a
  // marker written after it through the same stream.
  std::string written() {
    constexpr char kMarker = '\x01';
    const char marker[] = {kMarker, '\0'};
    console::put(marker);
    console::flush();
    std::string seen;
    for (;;) {
      pollfd p{master_, POLLIN, 0};
      if (poll(&p, 1, 10000) <= 0) break;  // a generous while; the marker always comes
      char c;
      if (read(master_, &c, 1) != 1) break;
      if (c == kMarker) return seen;
      seen += c;
    }
    return seen + "(the marker never came)";
  }

 private:
  int master_ = -1;
  int slave_ = -1;
  int saved_ = -1;
};

// Each operation returns the setting it replaced, -1 when there was none;
// a text mode resets the colours to the terminal's own, so the next colour
// has no previous setting. Black (0) is a colour like any other.
TEST_F(ScreenOnTerminal, EachOperationWritesItsSequenceAndReturnsThePreviousSetting) {
  enum class Op { Mode, Background, Text, Clear };
  struct Step {
    const char* what;
    Op op;
    int argument;
    int returns;
    const char* sequence;
  };
  static const Step kSteps[] = {
      {"the first text mode: none before", Op::Mode, 3, -1, "\033[0m"},
      {"another text mode: the previous one", Op::Mode, 7, 3, "\033[0m"},
      {"black background after the reset: none before", Op::Background, 0, -1, "\033[40m"},
      {"green background: black before", Op::Background, 2, 0, "\033[42m"},
      {"black text after the reset: none before", Op::Text, 0, -1, "\033[30m"},
      {"yellow text: black before", Op::Text, 14, 0, "\033[93m"},
      {"a background beyond the palette: nothing", Op::Background, 16, -1, ""},
      {"a negative background: nothing", Op::Background, -1, -1, ""},
      {"a text colour beyond the palette: nothing", Op::Text, 16, -1, ""},
      {"a graphics mode: nothing, and no reset", Op::Mode, 4, -1, ""},
      {"the settings kept through the refusals", Op::Background, 1, 2, "\033[44m"},
      {"and the text colour", Op::Text, 15, 14, "\033[97m"},
      {"the mode resets again", Op::Mode, 3, 7, "\033[0m"},
      {"so the background had none", Op::Background, 2, -1, "\033[42m"},
      {"nor the text colour", Op::Text, 14, -1, "\033[93m"},
      {"clearing the whole screen", Op::Clear, 0, 0, "\033[2J\033[H"},
      {"clearing a part: nothing", Op::Clear, 1, -1, ""},
  };
  // Failures are reported once standard output is back, not onto the pty.
  struct Seen {
    int result;
    std::string sequence;
  };
  std::vector<Seen> seen;
  written();  // whatever came before
  for (const Step& step : kSteps) {
    int result = 0;
    switch (step.op) {
      case Op::Mode: result = console::set_video_mode(step.argument); break;
      case Op::Background:
        result = static_cast<int>(console::set_background(std::int32_t{step.argument}));
        break;
      case Op::Text: result = console::set_text_colour(step.argument); break;
      case Op::Clear: result = console::clear_screen(step.argument); break;
    }
    seen.push_back({result, written()});
  }
  restore_stdout();
  for (std::size_t k = 0; k < seen.size(); ++k) {
    SCOPED_TRACE(kSteps[k].what);
    EXPECT_EQ(seen[k].result, kSteps[k].returns);
    EXPECT_EQ(seen[k].sequence, kSteps[k].sequence);
  }
}

}  // namespace
