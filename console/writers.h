// One writer per family of conversions. Each returns false, writing
// nothing, when the value is of a family the conversion cannot print
// (a text for a number, a number for a text); the caller then copies the
// conversion as it stands.
#ifndef CONSOLE_WRITERS_H
#define CONSOLE_WRITERS_H

#include <cstddef>

#include "console/arg.h"
#include "console/sink.h"
#include "console/spec.h"

namespace console::detail {

bool write_integer(Sink& out, const Spec& spec, const Arg& arg) noexcept;  // d i u o x X
bool write_char(Sink& out, const Spec& spec, const Arg& arg) noexcept;     // c
bool write_text(Sink& out, const Spec& spec, const Arg& arg) noexcept;     // s
bool write_real(Sink& out, const Spec& spec, const Arg& arg) noexcept;     // e E f F g G

// The longest text compose_real writes: a sign, 19 digits and a point (f,
// 21); a sign, 16 digits, a point and a five-character exponent (e and g,
// 23); a sign, "0.000" and 16 digits (g, 22). Rounded up.
constexpr std::size_t composed_real_size = 32;

// The common real conversions composed in one pass from the value's 16
// digits: e E f F g G without '#', a finite value, at most 15 decimals for
// e and f (and at most 19 digits in all for f), at most 16
// significant digits for g. Writes the sign and the number (no field
// padding) to text[0..composed_real_size) and returns its length, or
// writes nothing and returns 0 for any other case.
std::size_t compose_real(const Spec& spec, double v, char* text) noexcept;

// How a field of `body` characters fills the conversion's width: blanks
// before it (right-aligned) or after it ('-'), or, for a zero-filled number,
// zeros between its sign and its digits instead.
struct Field {
  std::size_t blanks_before = 0;
  std::size_t zeros = 0;
  std::size_t blanks_after = 0;
};

// The one padding rule of every writer; `zero_fill` says whether the '0'
// flag applies to this field (never to a text, a character or a word such
// as inf; for an integer not when it has a precision).
Field field_for(const Spec& spec, std::size_t body, bool zero_fill) noexcept;

}  // namespace console::detail

#endif  // CONSOLE_WRITERS_H
