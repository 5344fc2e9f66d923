// Digit grouping for vpr: finding the characters that a format's one
// conversion produced inside a text, and putting commas between their
// integer digits in threes. Internal to the toolkit.
#ifndef VALUEIO_GROUPING_H
#define VALUEIO_GROUPING_H

#include <cstddef>

#include "console/print.h"

namespace valueio {

// The characters [begin, end) of a text; empty when begin == end.
struct Span {
  std::size_t begin;
  std::size_t end;
};

// Where, in the text of `format` formatted with `value` (text_len characters
// long), stands what the format's conversion wrote: the number with its sign
// and the spaces or zeros of its field width, without the text around it.
// Empty when the format holds no conversion.
Span number_span(const char* format, console::Arg value,
                 std::size_t text_len) noexcept;

// Puts commas into the integer digits of text[number] (text_len characters
// in a buffer of `cap`) and returns the new length. The text stays as it is
// when the commas would not fit in the buffer.
std::size_t group_digits(char* text, std::size_t text_len, std::size_t cap,
                         Span number) noexcept;

// The length of a conversion written without its leading '%' at the start
// of `spec`: flags, width, precision, length modifier, conversion letter.
std::size_t conversion_length(const char* spec) noexcept;

}  // namespace valueio

#endif  // VALUEIO_GROUPING_H
