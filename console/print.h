// Formatted printing of one printf-style conversion with one value.
//
// The platform's printf prints two-digit exponents and rounds exact ties to
// even; this layer prints reals by the system's own rules instead:
//   - an exponent always has its sign and exactly three digits (1.0000E+000);
//   - a real has only its correctly rounded first 16 significant digits
//     (any printed beyond them are 0), and the cut after the last printed
//     digit rounds half up on those digits, carrying to the left.
//
// A format is safe whatever its text: only its first conversion takes the
// one value given, a later conversion is copied as it stands, "%n" writes
// nothing, and "%%" is a percent sign. Supported conversions: d i u o x X c s
// e E f F g G, with the flags - + space # 0, a decimal width and precision,
// and the length modifiers hh h l ll L j z t. A conversion the layer does
// not know (or one with '*') is copied as it stands.
//
// A value of another family than its conversion asks for is converted:
// an integer printed with a real conversion is its value as a double, a real
// printed with an integer conversion is truncated toward zero (saturating,
// NaN as 0), %c prints the low 8 bits. A text printed with a numeric
// conversion, or a number with %s, copies the conversion as it stands.
#ifndef CONSOLE_PRINT_H
#define CONSOLE_PRINT_H

#include <cstddef>

namespace console {

// The one value of a conversion. Built implicitly from the argument, so
// calls read print("%.4E km", km) or format(buf, sizeof buf, "%hu", n).
struct Arg {
  enum class Type : unsigned char { Signed, Unsigned, Real, Text };

  Type type;
  union {
    long long i;
    unsigned long long u;
    double d;
    const char* s;
  };

  constexpr Arg(int v) noexcept : type(Type::Signed), i(v) {}
  constexpr Arg(long v) noexcept : type(Type::Signed), i(v) {}
  constexpr Arg(long long v) noexcept : type(Type::Signed), i(v) {}
  constexpr Arg(unsigned v) noexcept : type(Type::Unsigned), u(v) {}
  constexpr Arg(unsigned long v) noexcept : type(Type::Unsigned), u(v) {}
  constexpr Arg(unsigned long long v) noexcept : type(Type::Unsigned), u(v) {}
  constexpr Arg(double v) noexcept : type(Type::Real), d(v) {}
  constexpr Arg(const char* v) noexcept : type(Type::Text), s(v) {}
};

// Formats `fmt` with `arg` into dst[0..cap). The text is always
// NUL-terminated when cap > 0 and never extends past dst[cap-1]. Returns the
// length the whole text needs, without its NUL, as snprintf does: the text
// was cut if and only if the result is >= cap.
std::size_t format(char* dst, std::size_t cap, const char* fmt, Arg arg) noexcept;

// Formats `fmt` with `arg` onto standard output, whole (never cut).
// Returns the number of characters written.
std::size_t print(const char* fmt, Arg arg) noexcept;

// Writes a text as it stands ("%" is no conversion here).
void put(const char* text) noexcept;

// Writes a text followed by a line end.
void put_line(const char* text) noexcept;

// Makes everything printed so far visible, before input is read.
void flush() noexcept;

}  // namespace console

#endif  // CONSOLE_PRINT_H
