// cf: the value kind of a conversion string, decided only by which letters
// occur in it anywhere, and the helpers shared with ndec, vpr and vin.
#include <cfloat>
#include <cstring>
#include <limits>

#include "console/print.h"
#include "valueio/kind.h"
#include "valueio/valueio.h"

namespace valueio {
namespace {

bool contains(const char* text, char letter) noexcept {
  return std::strchr(text, letter) != nullptr;
}

bool contains_any(const char* text, const char* letters) noexcept {
  return std::strpbrk(text, letters) != nullptr;
}

}  // namespace

const char* real_letter(const char* conversion) noexcept {
  return std::strpbrk(conversion, "eEfFgG");
}

float narrow_to_float(double v) noexcept {
  // FLT_MAX plus half its unit in the last place: from here on round to
  // nearest gives infinity (FLT_MAX's last bit is odd, so the tie goes up
  // too). The sum is exact in double: (2^25 - 1) * 2^103.
  constexpr double overflow = static_cast<double>(FLT_MAX) + 0x1p103;
  if (v >= overflow) return std::numeric_limits<float>::infinity();
  if (v <= -overflow) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(v);
}

void make_real_format(char* format, int decimals, bool is_double, char letter) noexcept {
  std::size_t at = 0;
  format[at++] = '%';
  format[at++] = '.';
  if (decimals >= 10) format[at++] = '1';
  format[at++] = static_cast<char>('0' + decimals % 10);
  if (is_double) format[at++] = 'l';
  format[at++] = letter;
  format[at] = '\0';
}

int cf(const char* conversion) noexcept {
  // c and s decide alone, before anything else is looked at.
  if (contains(conversion, 'c')) return kind_char;
  if (contains(conversion, 's')) return kind_string;

  int kind = -1;
  if (contains_any(conversion, "di")) kind = kind_int;
  if (contains(conversion, 'u')) kind = kind_uint;
  if (real_letter(conversion) != nullptr) kind = kind_float;
  // h lowers whatever was found (h alone gives -3); l then raises by one
  // only an 8 that h left standing, by two anything else. So h with a real
  // letter is a long and h, l and a real letter go back to a float.
  if (contains(conversion, 'h')) kind -= 2;
  if (contains_any(conversion, "lL")) kind += (kind == kind_float) ? 1 : 2;

  if (kind < 0) console::put_line("cf ERROR");
  return kind;
}

}  // namespace valueio
