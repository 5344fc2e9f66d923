// vpr: one value of any kind, with the decimals chosen for bare real
// conversions, engineering notation and digit grouping.
#include "valueio/display.h"

#include <cstring>

#include "valueio/decimals.h"
#include "valueio/engineering.h"
#include "valueio/grouping.h"
#include "valueio/kind.h"
#include "valueio/valueio.h"

namespace valueio {
namespace {

// A bare conversion is shown as "%" and the conversion string would be;
// this system's formats hold 64 bytes, so only a conversion of at most 62
// characters (with its '%' and NUL) is formatted as one. A longer one is
// shown as it stands.
constexpr std::size_t bare_conversion_limit = 62;

// How one call formats its value: with the conversion string itself (a
// whole format, or a bare one after an implied '%', as "hu" shows as "%hu"
// would), or with a real format built from ndec's decimals; then `tail`,
// plain text that follows the value.
struct FormatPlan {
  bool built;    // the real format below
  bool literal;  // no format: "%" and then the tail
  char real_format[real_format_size];
  console::FormatStart start;
  const char* tail;

  const char* format(const Conversion& c) const noexcept {
    if (literal) return "%%";
    return built ? real_format : c.text;
  }
};

// A bare real conversion gets "%." then the decimals ndec finds, "l" for a
// double and the real letter; what stood before the letter is dropped,
// what follows it is the tail.
FormatPlan plan_for(const void* value, const Conversion& c) noexcept {
  FormatPlan plan{false, false, {}, console::FormatStart::text, ""};
  if (c.whole_format) return plan;
  if (!facts_of(c.kind).is_real) {
    if (std::strlen(c.text) > bare_conversion_limit) {
      const std::size_t n = console::conversion_length(c.text);
      if (n == 0 || n > bare_conversion_limit) {
        plan.literal = true;  // "%" alone, then the whole string as plain text
        plan.tail = c.text;
        return plan;
      }
    }
    plan.start = console::FormatStart::after_percent;
    return plan;
  }
  const bool single = c.kind == kind_float_f32;
  plan.built = true;
  make_real_format(plan.real_format, fewest_decimals(load_real(value, single), single, c.real_letter),
                   !single, c.real_letter);
  plan.tail = c.after_letter;
  return plan;
}

// Everything one call writes, when it is no longer than this; labels and
// tails beyond it are written piece by piece instead.
constexpr std::size_t output_line_size = 2 * display_text_size;

struct LineText {
  char* text;
  std::size_t length;
  bool fits;

  void append(const char* s, std::size_t n) noexcept {
    if (!fits || n > output_line_size - length) {
      fits = false;
      return;
    }
    std::memcpy(text + length, s, n);
    length += n;
  }
};

void write_label(const char* label) noexcept {
  if (label[0] != '\0') {
    console::put(label);
    console::put(" = ");
  }
}

bool has_newline(const char* text) noexcept { return std::strchr(text, '\n') != nullptr; }

bool has_exponent_letter(const char* text) noexcept {
  return std::strpbrk(text, "eE") != nullptr;
}

Display build(char* text, std::size_t cap, const void* value, const Conversion& c,
              const FormatPlan& plan) noexcept {
  const KindFacts& facts = facts_of(c.kind);
  Display shown{false, 0, {0, 0}, plan.tail, false};
  const console::Formatted formatted = console::format_span(
      text, cap, plan.format(c), value_arg(value, c.kind), plan.start);
  if (formatted.size >= cap) return shown;

  // Output stops at a NUL, which only a character value can bring.
  std::size_t len = std::strlen(text);
  console::Span number = formatted.value;

  // Any e or E in the text, an exponent or a letter of the words after the
  // conversion, brings in engineering notation, which starts again from the
  // value itself.
  if (facts.is_real && (has_exponent_letter(text) || has_exponent_letter(plan.tail))) {
    len = engineering_text(text, cap, value, c.kind == kind_float_f32, &number);
  }
  if (number.end > len) number.end = len;
  if (number.begin > number.end) number.begin = number.end;

  // Characters and shorts stay ungrouped, however many digits they have;
  // commas go only into the number, so it grows by as many as the text.
  if (facts.grouped) {
    const std::size_t grouped = group_digits(text, len, cap, number);
    number.end += grouped - len;
    len = grouped;
  }

  shown.fits = true;
  shown.length = len;
  shown.number = number;
  shown.ends_line = c.ends_line && !has_newline(text) && !has_newline(plan.tail);
  return shown;
}

}  // namespace

Display display_text(char* text, std::size_t cap, const void* value,
                     const Conversion& c) noexcept {
  return build(text, cap, value, c, plan_for(value, c));
}

void show(const char* label, const void* value, const Conversion& c) noexcept {
  const FormatPlan plan = plan_for(value, c);
  char text[display_text_size];
  const Display shown = build(text, sizeof text, value, c, plan);
  if (shown.fits) {
    // The label, the text, the tail and the line end go out in one write
    // when they fit one line's buffer, else one after another.
    char line[output_line_size];
    LineText out{line, 0, true};
    if (label[0] != '\0') {
      out.append(label, std::strlen(label));
      out.append(" = ", 3);
    }
    out.append(text, shown.length);
    out.append(shown.tail, std::strlen(shown.tail));
    if (shown.ends_line) out.append("\n", 1);
    if (out.fits) {
      console::put(line, out.length);
      return;
    }
    write_label(label);
    console::put(text, shown.length);
    console::put(shown.tail);
    if (shown.ends_line) console::put("\n");
    return;
  }
  write_label(label);
  // Too long for any working text: written as formatting gives it.
  const char* format = plan.format(c);
  console::print(format, value_arg(value, c.kind), plan.start);
  console::put(plan.tail);
  if (c.ends_line && !has_newline(format) && !has_newline(plan.tail)) console::put("\n");
}

void vpr(const char* label, const void* value, const char* conversion) noexcept {
  const Conversion c = describe(conversion);
  if (!is_kind(c.kind)) {
    report_no_kind();
    console::put_line("vpr ERROR");
    return;
  }
  show(label, value, c);
}

}  // namespace valueio
