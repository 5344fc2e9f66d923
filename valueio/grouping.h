// Digit grouping for vpr: commas between the integer digits of a number
// in threes. Internal to the toolkit.
#ifndef VALUEIO_GROUPING_H
#define VALUEIO_GROUPING_H

#include <cstddef>

#include "console/print.h"

namespace valueio {

// Puts commas into the integer digits of text[number] (text_len characters
// in a buffer of `cap`) and returns the new length. The text stays as it is
// when the commas would not fit in the buffer.
std::size_t group_digits(char* text, std::size_t text_len, std::size_t cap,
                         console::Span number) noexcept;

}  // namespace valueio

#endif  // VALUEIO_GROUPING_H
