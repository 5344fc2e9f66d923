// The trial algorithm of the precision search, step for step, on the
// platform's printing and reading: for the count 0 to 9 print the value with
// "%.<count>" (then "l" for a double) and the real letter, read the text
// back, narrow it to single precision for a float, and stop at the first
// count whose text comes back within 1e-9.
#include "bench/ndec_baseline.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bench {

namespace {

// The value as the search sees it: a float for a conversion without l or L,
// else a double; false when the conversion has no real letter.
bool search_value(const void* value, const char* conversion, double& x, bool& single,
                  char& letter) noexcept {
  const char* at = std::strpbrk(conversion, "eEfFgG");
  if (at == nullptr) return false;
  letter = *at;
  single = std::strpbrk(conversion, "lL") == nullptr;
  if (single) {
    float f;
    std::memcpy(&f, value, sizeof f);
    x = f;
  } else {
    std::memcpy(&x, value, sizeof x);
  }
  return true;
}

}  // namespace

int ndec_with_to_chars(const void* value, const char* conversion) noexcept {
  double x;
  bool single;
  char letter;
  if (!search_value(value, conversion, x, single, letter)) return 0;
  const std::chars_format notation = (letter == 'f' || letter == 'F')   ? std::chars_format::fixed
                                     : (letter == 'e' || letter == 'E') ? std::chars_format::scientific
                                                                        : std::chars_format::general;
  char text[400];  // a double in fixed notation at 9 decimals
  for (int count = 0; count <= 9; ++count) {
    const auto end = std::to_chars(text, text + sizeof text, x, notation, count).ptr;
    double back = 0;
    std::from_chars(text, end, back);
    if (single) back = static_cast<float>(back);
    if (std::fabs(x - back) < 1e-9) return count;
  }
  return 10;
}

int ndec_with_snprintf(const void* value, const char* conversion) noexcept {
  // The kind, as far as the search needs it: l or L with a real letter is a
  // double, a real letter alone a float (h is never passed here).
  double x;
  bool single;
  char letter;
  if (!search_value(value, conversion, x, single, letter)) return 0;

  char format[40];
  char text[80];
  for (int count = 0; count <= 9; ++count) {
    std::snprintf(format, sizeof format, single ? "%%.%d%c" : "%%.%dl%c", count, letter);
    std::snprintf(text, sizeof text, format, x);
    double back = std::strtod(text, nullptr);
    if (single) back = static_cast<float>(back);
    if (std::fabs(x - back) < 1e-9) return count;
  }
  return 10;
}

}  // namespace bench
