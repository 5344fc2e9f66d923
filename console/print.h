// Formatted printing of one printf-style conversion with one value.
//
// The platform's printf prints two-digit exponents and rounds exact ties to
// even; this layer prints reals by the system's own rules instead:
//   - an exponent always has its sign and exactly three digits (1.0000E+000);
//   - a real has only its correctly rounded first 16 significant digits
//     (any printed beyond them are 0), and the cut after the last printed
//     digit rounds half up on those digits, carrying to the left.
//
// A format is safe whatever its text: only its first conversion takes the
// one value given, a later conversion is copied as it stands, "%n" writes
// nothing, and "%%" is a percent sign. Supported conversions: d i u o x X c s
// e E f F g G, with the flags - + space # 0, a decimal width and precision,
// and the length modifiers hh h l ll L j z t. A conversion the layer does
// not know (or one with '*') is copied as it stands.
//
// A value of another family than its conversion asks for is converted:
// an integer printed with a real conversion is its value as a double, a real
// printed with an integer conversion is truncated toward zero (saturating,
// NaN as 0), %c prints the low 8 bits. A text printed with a numeric
// conversion, or a number with %s, copies the conversion as it stands.
#ifndef CONSOLE_PRINT_H
#define CONSOLE_PRINT_H

#include <cstddef>

#include "console/arg.h"

namespace console {

// Formats `fmt` with `arg` into dst[0..cap). The text is always
// NUL-terminated when cap > 0 and never extends past dst[cap-1]. Returns the
// length the whole text needs, without its NUL, as snprintf does: the text
// was cut if and only if the result is >= cap.
std::size_t format(char* dst, std::size_t cap, const char* fmt, Arg arg) noexcept;

// Where a format's text starts: at its first character, or (for a bare
// conversion such as "hu" or "8.3lf items") just after a '%' that the
// caller leaves implied, so "hu" prints as "%hu" would.
enum class FormatStart : unsigned char { text, after_percent };

// The characters [begin, end) of a text; empty when begin == end.
struct Span {
  std::size_t begin;
  std::size_t end;
};

// What a format produced: the whole text's length, as format returns it,
// and where in that text stands the output of the conversion that took the
// value (its sign, digits and field padding; nothing of the text around
// it). The span is empty, at the end of the text, when no conversion took
// the value. Both count the whole text, so they may lie beyond a cut.
struct Formatted {
  std::size_t size;
  Span value;
};

// The length of the conversion that starts just after a '%' at `after`
// (flags, width, precision, length modifier and letter), or 0 when the text
// there is no conversion this layer prints: the same grammar that format
// follows.
std::size_t conversion_length(const char* after) noexcept;

// format, reporting the span of the value's conversion as well.
Formatted format_span(char* dst, std::size_t cap, const char* fmt, Arg arg,
                      FormatStart start = FormatStart::text) noexcept;

// Formats `fmt` with `arg` onto standard output, whole (never cut).
// Returns the number of characters written.
std::size_t print(const char* fmt, Arg arg, FormatStart start = FormatStart::text) noexcept;

// Writes a text as it stands ("%" is no conversion here).
void put(const char* text) noexcept;

// Writes the n characters text[0..n) as they stand.
void put(const char* text, std::size_t n) noexcept;

// Writes a text followed by a line end.
void put_line(const char* text) noexcept;

// Makes everything printed so far visible, before input is read.
void flush() noexcept;

}  // namespace console

#endif  // CONSOLE_PRINT_H
