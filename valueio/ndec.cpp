// ndec: the fewest decimals with which a real reads back as itself, found by
// printing the value with 0, 1, 2, ... decimals and reading each text back.
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "console/print.h"
#include "valueio/conversion.h"
#include "valueio/decimals.h"
#include "valueio/kind.h"
#include "valueio/valueio.h"

namespace valueio {
namespace {

// Absolute, not relative: every value below 1e-9 in magnitude gives 0.
constexpr double tolerance = 1e-9;

constexpr int most_decimals = 9;
constexpr int no_count = most_decimals + 1;

// The longest trial text is a double in fixed notation at 9 decimals:
// a sign, 309 integer digits (DBL_MAX), the point, 9 decimals and the NUL
// make 321 characters. Every finite value therefore fits and its count is
// found by the same rule as for small values.
constexpr std::size_t text_cap = 330;

// The text as a double. from_chars is exact and fast, but leaves its
// result unset for a text beyond the double range; strtod then gives the
// defined answer (HUGE_VAL, or the value towards zero).
double read_back(const char* text) noexcept {
  double back = 0.0;
  const char* end = text + std::strlen(text);
  if (std::from_chars(text, end, back).ec == std::errc{}) return back;
  return std::strtod(text, nullptr);
}

}  // namespace

int fewest_decimals(double x, bool single, char letter) noexcept {
  // No count describes an infinity or a NaN; 0 keeps the shown text short.
  if (!std::isfinite(x)) return 0;
  if (letter == '\0') return 0;  // not a real conversion: nothing to search

  char format[real_format_size];
  char text[text_cap];
  for (int count = 0; count <= most_decimals; ++count) {
    make_real_format(format, count, !single, letter);
    if (console::format(text, sizeof text, format, x) >= sizeof text) continue;
    double back = read_back(text);
    // A float reads back as itself only if the text narrows to the same float.
    if (single) back = narrow_to_float(back);
    if (std::fabs(x - back) < tolerance) return count;
  }
  return no_count;
}

int ndec(const void* value, const char* conversion) noexcept {
  const Conversion c = describe(conversion);
  if (c.kind < 0) report_no_kind();
  const bool single = c.kind == kind_float_f32;
  return fewest_decimals(load_real(value, single), single, c.real_letter);
}

}  // namespace valueio
