/*
 * Turns the text after a '%' into a Spec in one pass: flags, width, precision, length modifier,
 * letter. Each stage leaves the pointer at the first character it does not take, so their order
 * matters. After a nullptr return, spec may be partly filled.
 */
#include "console/spec.h"

#include <climits>

#include "console/chars.h"

namespace console::detail {
namespace {

// Reads a decimal number, saturating at INT_MAX as the largest field a
// printf can describe.
const char* read_number(const char* p, int& out) noexcept {
  long long v = 0;
  while (is_digit(*p)) {
    v = v * 10 + (*p - '0');
    // Clamping after each digit keeps the next v * 10 + 9 inside long long, however long the
    // number is.
    if (v > INT_MAX) v = INT_MAX;
    ++p;
  }
  out = static_cast<int>(v);
  return p;
}

bool is_conversion(char c) noexcept {
  switch (c) {
    case 'd': case 'i': case 'u': case 'o': case 'x': case 'X':
    case 'c': case 's': case 'n':
    case 'e': case 'E': case 'f': case 'F': case 'g': case 'G':
      return true;
    default:
      return false;
  }
}

}  // namespace

const char* parse_spec(const char* p, Spec& spec) noexcept {
  spec = Spec{};
  // For "-08d" the loop takes '-' and '0' in either order and leaves 8 as the width.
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
  if (is_digit(*p)) p = read_number(p, spec.width);
  if (*p == '.') {
    ++p;
    if (*p == '*') return nullptr;
    p = read_number(p, spec.precision);  // "%.f" means precision 0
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
  // The terminating NUL is refused here too, so p + 1 never steps past the end of the text.
  if (!is_conversion(*p)) return nullptr;
  spec.conv = *p;
  return p + 1;
}

}  // namespace console::detail
