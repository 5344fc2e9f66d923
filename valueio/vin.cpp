// vin: prompts for one value with its default and units, reads one line and
// stores the typed value, or the default when the line yields none.
#include <cstdint>
#include <cstring>

#include "console/chars.h"
#include "console/line.h"
#include "console/print.h"
#include "console/scan.h"
#include "valueio/conversion.h"
#include "valueio/display.h"
#include "valueio/entry.h"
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

// An integer kind takes the low-order bits of the default's whole number
// at its own width; the float kind the nearest float; the double kind the
// default itself.
Converted converted_default(int kind, double def) noexcept {
  if (kind == kind_float_f32) return converted(narrow_to_float(def));
  if (kind == kind_double_f64) return converted(def);
  const auto bits = static_cast<std::uint64_t>(console::truncate_saturating(def));
  switch (facts_of(kind).bytes) {
    case 1: return converted(static_cast<std::uint8_t>(bits));
    case 2: return converted(static_cast<std::uint16_t>(bits));
    default: return converted(static_cast<std::uint32_t>(bits));
  }
}

// The conversion that reads a typed line for a kind of 0 or 2 to 9: the
// kind's own, and for a real kind "%" or "%l" with the conversion string's
// real letter, which names the notation.
void build_scan_conversion(const Conversion& c, char (&out)[scan_conversion_size]) noexcept {
  const char* own = facts_of(c.kind).scan;
  std::strcpy(out, own);
  if (facts_of(c.kind).is_real) {
    const std::size_t letter_at = std::strlen(own) - 1;
    out[letter_at] = c.real_letter != '\0' ? c.real_letter : 'f';
  }
}

void enter_text(console::LineSource& source, char* text) noexcept {
  console::print("%s] ? ", static_cast<const char*>(text));
  console::flush();
  char line[line_size];
  const console::LineRead read = console::read_line(source, line, sizeof line);
  if (read.length > 0) std::memcpy(text, line, read.length + 1);
}

}  // namespace

void enter(console::LineSource& line, const char* label, void* value,
           const char* conversion, double def, const char* units) noexcept {
  console::print("%s [", label);
  const Conversion c = describe(conversion);
  if (c.kind < 0) report_no_kind();
  if (c.kind == kind_string) {
    enter_text(line, static_cast<char*>(value));
    return;
  }
  if (!is_kind(c.kind)) {
    console::put_line("VIN ERROR");
    console::flush();
    return;
  }

  const Converted shown = converted_default(c.kind, def);
  show("", shown.bytes, c);
  // The units are printed whole, straight from the caller's text, so no
  // length of them can overrun a buffer.
  if (units[0] != '\0') {
    console::print(" %s] ? ", units);
  } else {
    console::put("] ? ");
  }
  console::flush();

  char scan_conversion[scan_conversion_size];
  build_scan_conversion(c, scan_conversion);
  const console::ScanResult scanned = console::scan_line(line, scan_conversion, value);
  if (scanned.count != 1) std::memcpy(value, shown.bytes, shown.width);
}

void vin(const char* label, void* value, const char* conversion, double def,
         const char* units) noexcept {
  console::LineSource line = console::LineSource::standard_input();
  enter(line, label, value, conversion, def, units);
}

}  // namespace valueio
