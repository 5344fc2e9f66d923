// vin: prompts for one value with its default and units, reads one line and
// stores the typed value, or the default when the line yields none.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "console/line.h"
#include "console/print.h"
#include "console/scan.h"
#include "valueio/kind.h"
#include "valueio/valueio.h"

namespace valueio {
namespace {

// The caller's text buffer for the string kind holds 40 bytes, so a typed
// line keeps at most 39 characters and its terminator.
constexpr std::size_t line_size = 40;

// "%l", a real letter and the NUL, with room to spare.
constexpr std::size_t scan_conversion_size = 10;

// The default converted to a kind's own type, as the bytes of that type.
struct Converted {
  alignas(double) unsigned char bytes[8];
  std::size_t width;
};

template <class T>
Converted converted(T value) noexcept {
  Converted c{};
  std::memcpy(c.bytes, &value, sizeof value);
  c.width = sizeof value;
  return c;
}

// The whole number of x (truncated toward zero) as a signed 64-bit number.
// Beyond that range it saturates and NaN gives 0, so the conversion is
// always defined; the integer kinds then take its low-order bits.
std::int64_t whole_number(double x) noexcept {
  if (std::isnan(x)) return 0;
  constexpr double two_63 = 9223372036854775808.0;
  if (x >= two_63) return std::numeric_limits<std::int64_t>::max();
  if (x < -two_63) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(x);
}

Converted converted_default(int kind, double def) noexcept {
  const std::uint64_t bits = static_cast<std::uint64_t>(whole_number(def));
  switch (kind) {
    case kind_char:
      return converted(static_cast<std::uint8_t>(bits));
    case kind_short:
    case kind_ushort:
    case kind_int:
    case kind_uint:
      return converted(static_cast<std::uint16_t>(bits));
    case kind_long:
    case kind_ulong:
      return converted(static_cast<std::uint32_t>(bits));
    case kind_float:
      return converted(narrow_to_float(def));
    default:
      return converted(def);
  }
}

// The conversion that reads a typed line for a kind of 0 or 2 to 9.
void build_scan_conversion(int kind, const char* conversion, char* out) noexcept {
  static const char* const fixed[] = {"%c", "", "%hd", "%hu", "%d", "%u", "%ld", "%lu"};
  if (kind < kind_float) {
    std::strcpy(out, fixed[kind]);
    return;
  }
  // Every conversion of kinds 8 and 9 holds a real letter; the first one
  // names the notation.
  const char* letter = real_letter(conversion);
  std::strcpy(out, kind == kind_float ? "%" : "%l");
  const std::size_t n = std::strlen(out);
  out[n] = (letter != nullptr) ? *letter : 'f';
  out[n + 1] = '\0';
}

void enter_text(char* text) noexcept {
  console::print("%s] ? ", static_cast<const char*>(text));
  console::flush();
  char line[line_size];
  const console::LineRead read = console::read_line(line, sizeof line);
  if (read.length > 0) std::memcpy(text, line, read.length + 1);
}

}  // namespace

void vin(const char* label, void* value, const char* conversion, double def,
         const char* units) noexcept {
  console::print("%s [", label);
  const int kind = cf(conversion);
  if (kind == kind_string) {
    enter_text(static_cast<char*>(value));
    return;
  }
  if (!is_kind(kind)) {
    console::put_line("VIN ERROR");
    console::flush();
    return;
  }

  const Converted shown = converted_default(kind, def);
  vpr("", shown.bytes, conversion);
  // The units are printed whole, straight from the caller's text, so no
  // length of them can overrun a buffer.
  if (units[0] != '\0') {
    console::print(" %s] ? ", units);
  } else {
    console::put("] ? ");
  }
  console::flush();

  char scan_conversion[scan_conversion_size];
  build_scan_conversion(kind, conversion, scan_conversion);
  console::LineSource line = console::LineSource::standard_input();
  const console::ScanResult scanned = console::scan_line(line, scan_conversion, value);
  if (scanned.count != 1) std::memcpy(value, shown.bytes, shown.width);
}

}  // namespace valueio
