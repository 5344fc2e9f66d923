// The trial algorithm of the precision search, step for step, on the
// platform's printing and reading: for the count 0 to 9 print the value with
// "%.<count>" (then "l" for a double) and the real letter, read the text
// back, narrow it to single precision for a float, and stop at the first
// count whose text comes back within 1e-9.
#include "bench/ndec_baseline.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bench {

int ndec_with_snprintf(const void* value, const char* conversion) noexcept {
  // The kind, as far as the search needs it: l or L with a real letter is a
  // double, a real letter alone a float (h is never passed here).
  const char* letter = std::strpbrk(conversion, "eEfFgG");
  if (letter == nullptr) return 0;
  const bool single = std::strpbrk(conversion, "lL") == nullptr;
  double x;
  if (single) {
    float f;
    std::memcpy(&f, value, sizeof f);
    x = f;
  } else {
    std::memcpy(&x, value, sizeof x);
  }

  char format[40];
  char text[80];
  for (int count = 0; count <= 9; ++count) {
    std::snprintf(format, sizeof format, single ? "%%.%d%c" : "%%.%dl%c", count, *letter);
    std::snprintf(text, sizeof text, format, x);
    double back = std::strtod(text, nullptr);
    if (single) back = static_cast<float>(back);
    if (std::fabs(x - back) < 1e-9) return count;
  }
  return 10;
}

}  // namespace bench
