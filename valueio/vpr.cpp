// vpr: one value of any kind on standard output, with the decimals chosen
// for bare real conversions, engineering notation and digit grouping.
#include <cstdint>
#include <cstring>

#include "console/print.h"
#include "valueio/engineering.h"
#include "valueio/grouping.h"
#include "valueio/kind.h"
#include "valueio/valueio.h"

namespace valueio {
namespace {

// A format vpr builds: "%" and a bare conversion, or "%.<n>l" and a real
// letter. A bare conversion too long for it is split after its conversion
// letter, and the rest, plain text as every bare conversion is, follows the
// value as it stands.
constexpr std::size_t format_cap = 64;

// The value's text from formatting to output, commas included. Large enough
// for any double in fixed notation with 300 decimals and all its commas
// (1 + 309 + 102 + 1 + 300 = 713); a longer text is written whole as
// formatting gives it, without commas or engineering notation.
constexpr std::size_t text_cap = 1024;

template <typename T>
T load(const void* value) noexcept {
  T v;
  std::memcpy(&v, value, sizeof v);
  return v;
}

// The value, read at the kind's own width, as formatting takes it.
console::Arg value_arg(const void* value, int kind) noexcept {
  switch (kind) {
    case kind_char: return static_cast<int>(load<char>(value));
    case kind_string: return static_cast<const char*>(value);
    case kind_short:
    case kind_int: return static_cast<int>(load<std::int16_t>(value));
    case kind_ushort:
    case kind_uint: return static_cast<unsigned>(load<std::uint16_t>(value));
    case kind_long: return static_cast<long>(load<std::int32_t>(value));
    case kind_ulong: return static_cast<unsigned long>(load<std::uint32_t>(value));
    case kind_float: return static_cast<double>(load<float>(value));
    default: return load<double>(value);
  }
}

// The format of one call: `head` takes the value, `tail` is plain text
// written after it (never a format).
struct Layout {
  const char* head;
  const char* tail;
};

// "%" followed by the bare conversion.
Layout bare_format(char (&format)[format_cap], const char* conversion) noexcept {
  std::size_t len = std::strlen(conversion);
  if (len + 2 > format_cap) {
    len = conversion_length(conversion);
    if (len + 2 > format_cap) len = format_cap - 2;
  }
  format[0] = '%';
  std::memcpy(format + 1, conversion, len);
  format[len + 1] = '\0';
  return {format, conversion + len};
}

// "%." then the decimals ndec finds, "l" for a double and the real letter;
// what stood before the letter is dropped, what follows it is the tail.
Layout real_format(char (&format)[format_cap], const void* value,
                   const char* conversion, int kind) noexcept {
  const char* letter = real_letter(conversion);
  static_assert(format_cap >= real_format_size, "a built real format fits");
  make_real_format(format, ndec(value, conversion), kind == kind_double, *letter);
  return {format, letter + 1};
}

bool has_newline(const char* text) noexcept { return std::strchr(text, '\n') != nullptr; }

void write_label(const char* label) noexcept {
  if (label[0] != '\0') console::print("%s = ", label);
}

// The value's text ends the line when the conversion string holds a newline
// that the text itself does not carry.
void end_line(const char* conversion, bool text_has_newline) noexcept {
  if (has_newline(conversion) && !text_has_newline) console::put("\n");
}

// Written as formatting gives it, without a working text. A newline of the
// conversion string lies in the format or the tail here, and is written.
void write_direct(const char* label, Layout layout, console::Arg arg,
                  const char* conversion) noexcept {
  write_label(label);
  console::print(layout.head, arg);
  console::put(layout.tail);
  end_line(conversion, has_newline(layout.head) || has_newline(layout.tail));
}

}  // namespace

void vpr(const char* label, const void* value, const char* conversion) noexcept {
  const int kind = cf(conversion);
  if (!is_kind(kind)) {
    console::put_line("vpr ERROR");
    return;
  }
  const bool real = kind == kind_float || kind == kind_double;
  const bool has_percent = std::strchr(conversion, '%') != nullptr;
  const console::Arg arg = value_arg(value, kind);

  char format[format_cap];
  Layout layout{conversion, ""};
  if (!has_percent) {
    layout = real ? real_format(format, value, conversion, kind)
                  : bare_format(format, conversion);
  }

  // A string is never grouped or rewritten: it needs no working text.
  if (kind == kind_string) {
    write_direct(label, layout, arg, conversion);
    return;
  }

  char text[text_cap];
  std::size_t len = console::format(text, sizeof text, layout.head, arg);
  if (len >= sizeof text) {
    write_direct(label, layout, arg, conversion);
    return;
  }
  Span number{0, 0};

  // Any e or E in the text, an exponent or a letter of the trailing words,
  // brings in engineering notation. The text after the exponent is the
  // bare conversion's tail; a format given whole ("%") has done its part.
  if (real && (std::strpbrk(text, "eE") != nullptr ||
               std::strpbrk(layout.tail, "eE") != nullptr)) {
    len = engineering_text(text, sizeof text, value, kind == kind_float, &number);
    if (has_percent) layout.tail = "";
  } else if (kind >= kind_int) {
    number = number_span(layout.head, arg, len);
  }

  // Characters and shorts stay ungrouped, however many digits they have.
  if (kind >= kind_int) len = group_digits(text, len, sizeof text, number);

  write_label(label);
  console::put(text);
  console::put(layout.tail);
  end_line(conversion, has_newline(text) || has_newline(layout.tail));
}

}  // namespace valueio
