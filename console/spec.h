// One printf-style conversion, parsed once into plain fields.
#ifndef CONSOLE_SPEC_H
#define CONSOLE_SPEC_H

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

// Parses the conversion whose text starts just after its '%'. Returns the
// position just past the conversion letter, or nullptr when the text there
// is no complete conversion that this layer prints (an unknown letter, a
// '*' width or precision, or the end of the text).
const char* parse_spec(const char* p, Spec& spec) noexcept;

}  // namespace console::detail

#endif  // CONSOLE_SPEC_H
