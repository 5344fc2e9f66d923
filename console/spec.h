// One printf-style conversion, parsed once into plain fields. The parser
// stands here, inline, because every printed value passes through it.
#ifndef CONSOLE_SPEC_H
#define CONSOLE_SPEC_H

#include <climits>

#include "console/chars.h"

namespace console::detail {

enum class Length : unsigned char { None, Char, Short, Long, LongLong, LongDouble, Max, Size, Diff };

struct Spec {
  bool left = false;     // '-': pad on the right
  bool plus = false;     // '+': always a sign
  bool space = false;    // ' ': a blank where a plus sign would go
  bool alt = false;      // '#': alternate form
  bool zero = false;     // '0': pad with zeros after the sign
  int width = -1;        // -1: none
  int precision = -1;    // -1: none
  Length length = Length::None;
  char conv = '\0';      // the conversion letter
};

// Reads a decimal number, saturating at INT_MAX as the largest field a
// printf can describe.
inline const char* read_spec_number(const char* p, int& out) noexcept {
  long long v = 0;
  while (is_digit(*p)) {
    v = v * 10 + (*p - '0');
    if (v > INT_MAX) v = INT_MAX;
    ++p;
  }
  out = static_cast<int>(v);
  return p;
}

inline bool is_conversion(char c) noexcept {
  switch (c) {
    case 'd': case 'i': case 'u': case 'o': case 'x': case 'X':
    case 'c': case 's': case 'n':
    case 'e': case 'E': case 'f': case 'F': case 'g': case 'G':
      return true;
    default:
      return false;
  }
}

// Parses the conversion whose text starts just after its '%'. Returns the
// position just past the conversion letter, or nullptr when the text there
// is no complete conversion that this layer prints (an unknown letter, a
// '*' width or precision, or the end of the text).
inline const char* parse_spec(const char* p, Spec& spec) noexcept {
  spec = Spec{};
  for (;; ++p) {
    switch (*p) {
      case '-': spec.left = true; continue;
      case '+': spec.plus = true; continue;
      case ' ': spec.space = true; continue;
      case '#': spec.alt = true; continue;
      case '0': spec.zero = true; continue;
      default: break;
    }
    break;
  }
  if (*p == '*') return nullptr;
  if (is_digit(*p)) p = read_spec_number(p, spec.width);
  if (*p == '.') {
    ++p;
    if (*p == '*') return nullptr;
    p = read_spec_number(p, spec.precision);  // "%.f" means precision 0
  }
  switch (*p) {
    case 'h':
      ++p;
      spec.length = Length::Short;
      if (*p == 'h') { ++p; spec.length = Length::Char; }
      break;
    case 'l':
      ++p;
      spec.length = Length::Long;
      if (*p == 'l') { ++p; spec.length = Length::LongLong; }
      break;
    case 'L': ++p; spec.length = Length::LongDouble; break;
    case 'j': ++p; spec.length = Length::Max; break;
    case 'z': ++p; spec.length = Length::Size; break;
    case 't': ++p; spec.length = Length::Diff; break;
    default: break;
  }
  if (!is_conversion(*p)) return nullptr;
  spec.conv = *p;
  return p + 1;
}

}  // namespace console::detail

#endif  // CONSOLE_SPEC_H
