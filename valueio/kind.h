// The ten value kinds and the facts about each that every routine of the
// toolkit reads from one table: how many bytes lie at the value's address,
// whether they are signed, how a typed line is scanned, whether the digits
// are grouped. Internal to the toolkit.
#ifndef VALUEIO_KIND_H
#define VALUEIO_KIND_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "console/arg.h"
#include "console/scan.h"

namespace valueio {

// The codes that cf returns. The names give each kind's own width and
// sign, which are this system's whatever the platform's int or long are.
enum : int {
  kind_char = 0,           // one 8-bit character
  kind_string = 1,         // the caller's NUL-terminated text buffer
  kind_short_i16 = 2,      // short: signed 16 bits
  kind_ushort_u16 = 3,     // unsigned short: unsigned 16 bits
  kind_int_i16 = 4,        // int: signed 16 bits
  kind_uint_u16 = 5,       // unsigned int: unsigned 16 bits
  kind_long_i32 = 6,       // long: signed 32 bits
  kind_ulong_u32 = 7,      // unsigned long: unsigned 32 bits
  kind_float_f32 = 8,      // IEEE single precision
  kind_double_f64 = 9,     // IEEE double precision
};

constexpr int kind_count = 10;

constexpr bool is_kind(int kind) noexcept { return kind >= 0 && kind < kind_count; }

struct KindFacts {
  unsigned char bytes;  // at the value's address (the string kind: none of its own)
  bool is_signed;       // an integer kind read as two's complement
  bool is_real;
  bool grouped;         // vpr puts commas between its integer digits
  const char* scan;     // the scan conversion; a real kind's letter is the
                        // conversion string's own, so this is only its form
};

// Indexed by the kind's code.
inline constexpr KindFacts kind_facts[kind_count] = {
    {1, std::is_signed<char>::value, false, false, "%c"},  // char, as the platform's char
    {0, false, false, false, ""},                          // string: the line is copied
    {2, true, false, false, "%hd"},
    {2, false, false, false, "%hu"},
    {2, true, false, true, "%d"},
    {2, false, false, true, "%u"},
    {4, true, false, true, "%ld"},
    {4, false, false, true, "%lu"},
    {4, true, true, true, "%f"},
    {8, true, true, true, "%lf"},
};

constexpr const KindFacts& facts_of(int kind) noexcept { return kind_facts[kind]; }

// The table agrees with the scanner on what each scan conversion stores.
constexpr bool scan_widths_agree() noexcept {
  for (int k = 0; k < kind_count; ++k) {
    if (k == kind_string) continue;
    const int row = console::scan_conversion_index(kind_facts[k].scan);
    if (row < 0 || console::scan_conversions[row].bytes != kind_facts[k].bytes) return false;
  }
  return true;
}
static_assert(scan_widths_agree(), "every kind's scan conversion stores the kind's bytes");
static_assert(kind_facts[kind_int_i16].bytes == sizeof(std::int16_t) &&
                  kind_facts[kind_long_i32].bytes == sizeof(std::int32_t) &&
                  kind_facts[kind_float_f32].bytes == sizeof(float) &&
                  kind_facts[kind_double_f64].bytes == sizeof(double),
              "the kinds' widths are this system's own");
static_assert(!kind_facts[kind_short_i16].grouped && kind_facts[kind_int_i16].grouped,
              "shorts are never grouped, ints are");

// A value of type T read from an address that need not be aligned.
template <typename T>
T load(const void* value) noexcept {
  T v;
  std::memcpy(&v, value, sizeof v);
  return v;
}

// The real at `value`: a float when `single`, else a double.
inline double load_real(const void* value, bool single) noexcept {
  return single ? static_cast<double>(load<float>(value)) : load<double>(value);
}

// The value at the address, read at the kind's own width and sign, as
// formatting takes it; the string kind's address is its text.
console::Arg value_arg(const void* value, int kind) noexcept;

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
