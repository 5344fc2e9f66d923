// Digit grouping: commas between the integer digits of a number in threes,
// counted leftwards from its decimal point (or from just after its last
// digit), never after a sign or a space.
#include "valueio/grouping.h"

#include <cstring>

#include "console/chars.h"

namespace valueio {
using console::is_digit;

std::size_t group_digits(char* text, std::size_t text_len, std::size_t cap,
                         console::Span number) noexcept {
  // Units point: the decimal point, or just after the last digit.
  std::size_t units = number.end;
  const char* point = static_cast<const char*>(
      std::memchr(text + number.begin, '.', number.end - number.begin));
  if (point != nullptr) {
    units = static_cast<std::size_t>(point - text);
  } else {
    while (units > number.begin && !is_digit(text[units - 1])) --units;
    if (units == number.begin) return text_len;  // no digit at all
  }

  // The commas go only where a digit stands to the left of the insertion
  // point; insertions never change what lies left of later points, so they
  // can be counted first and made afterwards.
  const long first = static_cast<long>(number.begin);
  std::size_t commas = 0;
  for (long at = static_cast<long>(units) - 3; at > first; at -= 3) {
    if (is_digit(text[at - 1])) ++commas;
  }
  if (commas == 0 || text_len + commas >= cap) return text_len;

  for (long at = static_cast<long>(units) - 3; at > first; at -= 3) {
    if (!is_digit(text[at - 1])) continue;
    const auto from = static_cast<std::size_t>(at);
    std::memmove(text + from + 1, text + from, text_len - from + 1);  // with NUL
    text[from] = ',';
    ++text_len;
  }
  return text_len;
}

}  // namespace valueio
