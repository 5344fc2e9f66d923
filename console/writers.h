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
