// The one value that a printf-style conversion of this layer takes.
#ifndef CONSOLE_ARG_H
#define CONSOLE_ARG_H

namespace console {

// Built implicitly from the argument, so calls read print("%.4E km", km) or
// format(buf, sizeof buf, "%hu", n). Every integer is held at 64 bits; the
// conversion's length modifier narrows it when it is printed.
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

}  // namespace console

#endif  // CONSOLE_ARG_H
