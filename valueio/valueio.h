// The console value toolkit: shows and reads single values of ten kinds,
// described by printf-style conversion strings ("lf", "hu", "%.4E", ...).
//
// The four untyped routines take every value by address; the conversion
// string's kind (see cf) decides what lies there and how many bytes are
// read or written: 0 char (1 byte), 1 the caller's text buffer, 2 and 4
// int16_t, 3 and 5 uint16_t, 6 int32_t, 7 uint32_t, 8 float, 9 double.
// Every pointer must be non-null and every text NUL-terminated; an address
// must hold what the kind says (nothing checks it), and for the string kind
// it is a buffer of at least text_size bytes.
//
// The typed face below (show, ask) takes the value by reference instead and
// refuses a conversion string whose kind does not fit the value's type.
//
// Every routine writes on standard output, allocates nothing and keeps
// nothing between calls. A failure is a line on standard output that names
// it ("cf ERROR", "vpr ERROR", "VIN ERROR"); none throws.
#ifndef VALUEIO_VALUEIO_H
#define VALUEIO_VALUEIO_H

#include <array>
#include <cstddef>
#include <cstdint>

namespace valueio {

// The string kind's text buffer: a typed line of up to 39 characters and
// its NUL.
inline constexpr std::size_t text_size = 40;

// ---- The untyped routines ----

// The value kind of a conversion string, 0 to 9; a negative kind means the
// string names no kind, and "cf ERROR" has been written on standard output.
int cf(const char* conversion) noexcept;

// The fewest decimals, 0 to 9, with which the real at `value` printed with
// the conversion's real letter reads back within 1e-9; 10 if none does.
// The value is a float for kind 8 and a double otherwise. Writes nothing
// unless the conversion names no kind (then cf's error line).
int ndec(const void* value, const char* conversion) noexcept;

// Writes "label = " (when the label is not empty) and the value on
// standard output, with chosen decimals, engineering notation and commas.
// A conversion of no kind writes "cf ERROR" and "vpr ERROR" instead.
void vpr(const char* label, const void* value, const char* conversion) noexcept;

// Prompts "label [default units] ? ", reads one line and stores the typed
// value at `value`, or the default when the line yields none. For the
// string kind the prompt shows the current text and a typed line that is
// not empty replaces it. A conversion of no kind writes "cf ERROR" and
// "VIN ERROR", reads nothing and leaves the value as it is.
void vin(const char* label, void* value, const char* conversion, double def,
         const char* units) noexcept;

// ---- The typed face ----
//
// The same display and entry for a value of a type that says its kind: a
// conversion string must name a kind of that type (char: 0; a text buffer:
// 1; int16_t: 2 or 4; uint16_t: 3 or 5; int32_t: 6; uint32_t: 7; float: 8;
// double: 9). A string that names another kind is refused with the
// untyped routine's own error line ("vpr ERROR" or "VIN ERROR") and nothing
// else: no prompt, no input read, the value untouched. A string that names
// no kind gives exactly what vpr and vin give for it. So ask("Speed",
// speed, "lf m/s", 0.0) with a double speed is refused (the s makes it the
// string kind) where vin would have written 40 bytes into 8.

using Text = std::array<char, text_size>;

void show(const char* label, const char& value, const char* conversion) noexcept;
void show(const char* label, const char (&text)[text_size], const char* conversion) noexcept;
void show(const char* label, const Text& text, const char* conversion) noexcept;
void show(const char* label, const std::int16_t& value, const char* conversion) noexcept;
void show(const char* label, const std::uint16_t& value, const char* conversion) noexcept;
void show(const char* label, const std::int32_t& value, const char* conversion) noexcept;
void show(const char* label, const std::uint32_t& value, const char* conversion) noexcept;
void show(const char* label, const float& value, const char* conversion) noexcept;
void show(const char* label, const double& value, const char* conversion) noexcept;

// A text buffer's prompt shows its current text; a default and units play
// no part for it.
void ask(const char* label, char (&text)[text_size], const char* conversion) noexcept;
void ask(const char* label, Text& text, const char* conversion) noexcept;
void ask(const char* label, char& value, const char* conversion, double def,
         const char* units = "") noexcept;
void ask(const char* label, std::int16_t& value, const char* conversion, double def,
         const char* units = "") noexcept;
void ask(const char* label, std::uint16_t& value, const char* conversion, double def,
         const char* units = "") noexcept;
void ask(const char* label, std::int32_t& value, const char* conversion, double def,
         const char* units = "") noexcept;
void ask(const char* label, std::uint32_t& value, const char* conversion, double def,
         const char* units = "") noexcept;
void ask(const char* label, float& value, const char* conversion, double def,
         const char* units = "") noexcept;
void ask(const char* label, double& value, const char* conversion, double def,
         const char* units = "") noexcept;

}  // namespace valueio

#endif  // VALUEIO_VALUEIO_H
