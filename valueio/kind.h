// Value kind codes and the two helpers that every routine of the toolkit
// shares: the real letter of a conversion string and the narrowing of a
// double to the float kind.
#ifndef VALUEIO_KIND_H
#define VALUEIO_KIND_H

namespace valueio {

// The codes that cf returns; the widths are the kinds' own (see valueio.h).
enum : int {
  kind_char = 0,
  kind_string = 1,
  kind_short = 2,
  kind_ushort = 3,
  kind_int = 4,
  kind_uint = 5,
  kind_long = 6,
  kind_ulong = 7,
  kind_float = 8,
  kind_double = 9,
};

constexpr bool is_kind(int kind) noexcept {
  return kind >= kind_char && kind <= kind_double;
}

// The first of e E f F g G in the conversion string, or nullptr if it has
// none. Every conversion string of kind 8 or 9 has one.
const char* real_letter(const char* conversion) noexcept;

// The float nearest to v (ties to even), as IEEE rounding gives it; values
// that round beyond the float range become infinite instead of being an
// undefined conversion. NaN stays NaN.
float narrow_to_float(double v) noexcept;

// A real format as the toolkit builds them: "%.", the decimals (0 to 10),
// "l" for a double, and the real letter, as in "%.3lf". Its longest,
// "%.10lf", takes 7 characters and the NUL: `format` holds at least
// real_format_size bytes.
constexpr int real_format_size = 8;
void make_real_format(char* format, int decimals, bool is_double, char letter) noexcept;

}  // namespace valueio

#endif  // VALUEIO_KIND_H
