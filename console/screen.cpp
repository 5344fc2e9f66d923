// Screen control as ANSI (ECMA-48) control sequences. A terminal has no
// video modes to switch and its window size belongs to the user, so the
// text modes only reset the attributes (SGR 0). The PC palette and the
// ANSI one order their eight base colours differently (PC 1 is blue, ANSI 1
// is red); the tables below are indexed by the PC number. Bright colours use
// the aixterm codes 90-97 and 100-107, which today's terminals all know,
// rather than bold, which some terminals draw as a heavier font instead.
#include "console/screen.h"

#include "console/print.h"

#include <unistd.h>

namespace console {
namespace {

constexpr int palette_size = 16;

// SGR 30-37 / 90-97, in PC order: black, blue, green, cyan, red, magenta,
// brown (ANSI yellow, dark on most palettes), light grey; then bright forms.
constexpr const char* text_colour_codes[palette_size] = {
    "\033[30m", "\033[34m", "\033[32m", "\033[36m",
    "\033[31m", "\033[35m", "\033[33m", "\033[37m",
    "\033[90m", "\033[94m", "\033[92m", "\033[96m",
    "\033[91m", "\033[95m", "\033[93m", "\033[97m",
};

// SGR 40-47 / 100-107, in the same PC order.
constexpr const char* background_codes[palette_size] = {
    "\033[40m",  "\033[44m",  "\033[42m",  "\033[46m",
    "\033[41m",  "\033[45m",  "\033[43m",  "\033[47m",
    "\033[100m", "\033[104m", "\033[102m", "\033[106m",
    "\033[101m", "\033[105m", "\033[103m", "\033[107m",
};

constexpr const char* reset_attributes = "\033[0m";
constexpr const char* clear_and_home = "\033[2J\033[H";

// The settings made so far; -1 until the first one.
int video_mode = -1;
std::int32_t background = -1;
int text_colour = -1;

// Asked on every call, not once, so output redirected later is honoured.
bool on_terminal() noexcept { return isatty(STDOUT_FILENO) == 1; }

bool is_text_mode(int mode) noexcept {
  return mode == 0 || mode == 1 || mode == 2 || mode == 3 || mode == 7;
}

}  // namespace

const char* text_colour_sequence(int colour) noexcept {
  return colour >= 0 && colour < palette_size ? text_colour_codes[colour] : nullptr;
}

const char* background_sequence(int colour) noexcept {
  return colour >= 0 && colour < palette_size ? background_codes[colour] : nullptr;
}

int set_video_mode(int mode) noexcept {
  if (!on_terminal() || !is_text_mode(mode)) return -1;
  put(reset_attributes);
  const int previous = video_mode;
  video_mode = mode;
  // The reset brought back the terminal's own colours.
  background = -1;
  text_colour = -1;
  return previous;
}

std::int32_t set_background(std::int32_t colour) noexcept {
  const char* sequence = colour >= 0 && colour < palette_size
                             ? background_sequence(static_cast<int>(colour))
                             : nullptr;
  if (!on_terminal() || sequence == nullptr) return -1;
  put(sequence);
  const std::int32_t previous = background;
  background = colour;
  return previous;
}

int set_text_colour(int colour) noexcept {
  const char* sequence = text_colour_sequence(colour);
  if (!on_terminal() || sequence == nullptr) return -1;
  put(sequence);
  const int previous = text_colour;
  text_colour = colour;
  return previous;
}

int clear_screen(int area) noexcept {
  if (!on_terminal() || area != 0) return -1;
  put(clear_and_home);
  return 0;
}

}  // namespace console
