// Digit grouping: commas between the integer digits of a number in threes,
// counted leftwards from its decimal point (or from just after its last
// digit), never after a sign or a space.
#include "valueio/grouping.h"

#include <cstring>

namespace valueio {
namespace {

bool is_digit(char c) noexcept { return c >= '0' && c <= '9'; }

// A conversion that cannot be measured on its own (one with a flag or width
// run this long is nonsense anyway) is left ungrouped.
constexpr std::size_t spec_cap = 64;

}  // namespace

std::size_t conversion_length(const char* spec) noexcept {
  std::size_t n = 0;
  while (spec[n] != '\0' && std::strchr("-+ #0", spec[n]) != nullptr) ++n;
  while (is_digit(spec[n])) ++n;
  if (spec[n] == '.') {
    ++n;
    while (is_digit(spec[n])) ++n;
  }
  if ((spec[n] == 'h' && spec[n + 1] == 'h') ||
      (spec[n] == 'l' && spec[n + 1] == 'l')) {
    n += 2;
  } else if (spec[n] != '\0' && std::strchr("hlLjzt", spec[n]) != nullptr) {
    ++n;
  }
  if (spec[n] != '\0') ++n;  // the conversion letter, whatever it is
  return n;
}

Span number_span(const char* format, console::Arg value,
                 std::size_t text_len) noexcept {
  // The text before the conversion is the format's own, with "%%" as one '%'.
  std::size_t written = 0;
  const char* p = format;
  while (*p != '\0') {
    if (*p == '%') {
      if (p[1] != '%') break;
      ++p;
    }
    ++p;
    ++written;
  }
  if (*p == '\0') return {0, 0};

  // The conversion alone, formatted with the same value, gives the number's
  // exact width: the text that follows it may start with digits too.
  const std::size_t spec_len = 1 + conversion_length(p + 1);
  if (spec_len >= spec_cap) return {0, 0};
  char spec[spec_cap];
  std::memcpy(spec, p, spec_len);
  spec[spec_len] = '\0';
  char none[1];
  const std::size_t width = console::format(none, sizeof none, spec, value);

  const std::size_t begin = written < text_len ? written : text_len;
  const std::size_t end = width < text_len - begin ? begin + width : text_len;
  return {begin, end};
}

std::size_t group_digits(char* text, std::size_t text_len, std::size_t cap,
                         Span number) noexcept {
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
