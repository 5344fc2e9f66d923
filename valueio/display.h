// The text that vpr shows for one value, built apart from writing it: the
// value's text in a caller's buffer, with where its number stands, and the
// plain text and line end that follow it. Internal to the toolkit.
#ifndef VALUEIO_DISPLAY_H
#define VALUEIO_DISPLAY_H

#include <cstddef>

#include "console/print.h"
#include "valueio/conversion.h"

namespace valueio {

// The value's text from formatting to output, commas included. Large enough
// for any double in fixed notation with 300 decimals and all its commas
// (1 + 309 + 102 + 1 + 300 = 713); a longer text is written whole as
// formatting gives it, without commas or engineering notation.
constexpr std::size_t display_text_size = 1024;

struct Display {
  bool fits;               // false: the text outgrew the buffer, whose content is then unusable
  std::size_t length;      // the value's text in the buffer, without its NUL
  console::Span number;    // where its number stands in it, commas included
  const char* tail;        // plain text from the conversion string written after it
  bool ends_line;          // a line end follows the tail
};

// Builds the display of the value at `value` (read as c.kind says; c names
// a kind) into text[0..cap): what vpr writes after the label is the text,
// then the tail, then a line end when ends_line. Writes nothing anywhere else.
Display display_text(char* text, std::size_t cap, const void* value,
                     const Conversion& c) noexcept;

// vpr for a conversion already described as naming a kind: the label with
// " = " when it is not empty, then the display, on standard output.
void show(const char* label, const void* value, const Conversion& c) noexcept;

}  // namespace valueio

#endif  // VALUEIO_DISPLAY_H
