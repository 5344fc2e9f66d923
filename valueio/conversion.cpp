// cf and the one description of a conversion string: the kind is decided
// only by which letters occur in the string, anywhere, and how often or in
// what order does not matter.
#include "valueio/conversion.h"

#include "console/print.h"
#include "valueio/kind.h"
#include "valueio/valueio.h"

namespace valueio {
namespace {

// The letters that decide a kind, as bits of one pass's findings.
enum Letter : unsigned {
  has_c = 1u << 0,
  has_s = 1u << 1,
  has_d_or_i = 1u << 2,
  has_u = 1u << 3,
  has_real = 1u << 4,
  has_h = 1u << 5,
  has_l = 1u << 6,  // l or L
};

constexpr bool is_real_letter(char c) noexcept {
  return c == 'e' || c == 'E' || c == 'f' || c == 'F' || c == 'g' || c == 'G';
}

constexpr unsigned letter_bit(char c) noexcept {
  switch (c) {
    case 'c': return has_c;
    case 's': return has_s;
    case 'd': case 'i': return has_d_or_i;
    case 'u': return has_u;
    case 'h': return has_h;
    case 'l': case 'L': return has_l;
    default: return is_real_letter(c) ? has_real : 0u;
  }
}

// The kind the letters found give. c and s decide alone; otherwise a real
// letter outranks u, and u outranks d and i. h then lowers whatever was
// found by two (h alone gives -3); l raises by one only an 8 that h left
// standing, by two anything else. So h with a real letter is a long, and
// h, l and a real letter go back to a float.
constexpr int kind_of_letters(unsigned found) noexcept {
  if (found & has_c) return kind_char;
  if (found & has_s) return kind_string;
  int kind = -1;
  if (found & has_d_or_i) kind = kind_int_i16;
  if (found & has_u) kind = kind_uint_u16;
  if (found & has_real) kind = kind_float_f32;
  if (found & has_h) kind -= 2;
  if (found & has_l) kind += (kind == kind_float_f32) ? 1 : 2;
  return kind;
}

static_assert(kind_of_letters(has_real | has_l) == kind_double_f64, "lf is a double");
static_assert(kind_of_letters(has_real | has_h) == kind_long_i32, "h with a real letter is a long");
static_assert(kind_of_letters(has_real | has_h | has_l) == kind_float_f32, "hlf is a float");
static_assert(kind_of_letters(has_l) == kind_string, "l alone is a string, unreported");
static_assert(kind_of_letters(has_h) == -3, "h alone is -3");

}  // namespace

Conversion describe(const char* text) noexcept {
  Conversion c{text, -1, '\0', "", false, false};
  unsigned found = 0;
  for (const char* p = text; *p != '\0'; ++p) {
    found |= letter_bit(*p);
    if (*p == '%') c.whole_format = true;
    if (*p == '\n') c.ends_line = true;
    if (c.real_letter == '\0' && is_real_letter(*p)) {
      c.real_letter = *p;
      c.after_letter = p + 1;
    }
  }
  c.kind = kind_of_letters(found);
  return c;
}

void report_no_kind() noexcept { console::put_line("cf ERROR"); }

int cf(const char* conversion) noexcept {
  const Conversion c = describe(conversion);
  if (c.kind < 0) report_no_kind();
  return c.kind;
}

}  // namespace valueio
