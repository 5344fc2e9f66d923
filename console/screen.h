// Text-mode screen control on a terminal: video mode, colours, clearing.
//
// Colours are numbers of the PC's 16-colour text palette (0 black, 1 blue,
// 2 green, 3 cyan, 4 red, 5 magenta, 6 brown, 7 light grey, 8-15 their
// bright forms); the operations turn them into ANSI (ECMA-48) control
// sequences on standard output, through the same stream as all other
// console output, so they stay in order with the text around them.
// When standard output is not a terminal nothing at all is written.
#ifndef CONSOLE_SCREEN_H
#define CONSOLE_SCREEN_H

#include <cstdint>

namespace console {

// Each operation returns the previous setting (-1 when there was none yet),
// or -1 when it did nothing: standard output is not a terminal, or the
// argument names no setting the terminal can give.

// Text modes 0, 1, 2, 3 and 7 reset the character attributes to the
// terminal's defaults; the window keeps its size. Graphics modes do nothing.
int set_video_mode(int mode) noexcept;

// Background colour 0-15 for the text written (and the cells cleared) after.
std::int32_t set_background(std::int32_t colour) noexcept;

// Character colour 0-15 for the text written after.
int set_text_colour(int colour) noexcept;

// Area 0, the whole screen: every cell blank in the current colours and the
// cursor in the top-left corner. Returns 0 when done, -1 otherwise.
int clear_screen(int area) noexcept;

// The control sequence that selects palette colour `colour` for characters
// or for the background; nullptr outside 0-15.
const char* text_colour_sequence(int colour) noexcept;
const char* background_sequence(int colour) noexcept;

}  // namespace console

#endif  // CONSOLE_SCREEN_H
