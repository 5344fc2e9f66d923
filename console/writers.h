// One writer per family of conversions. Each returns false, writing
// nothing, when the value is of a family the conversion cannot print
// (a text for a number, a number for a text); the caller then copies the
// conversion as it stands.
#ifndef CONSOLE_WRITERS_H
#define CONSOLE_WRITERS_H

#include <cstddef>

#include "console/print.h"
#include "console/sink.h"
#include "console/spec.h"

namespace console::detail {

bool write_integer(Sink& out, const Spec& spec, const Arg& arg) noexcept;  // d i u o x X
bool write_char(Sink& out, const Spec& spec, const Arg& arg) noexcept;     // c
bool write_text(Sink& out, const Spec& spec, const Arg& arg) noexcept;     // s
bool write_real(Sink& out, const Spec& spec, const Arg& arg) noexcept;     // e E f F g G

// Blanks that bring a field of `body` characters up to the conversion's width.
std::size_t padding(const Spec& spec, std::size_t body) noexcept;

}  // namespace console::detail

#endif  // CONSOLE_WRITERS_H
