// Reading a value of any kind from its address, and the two real helpers
// that ndec, vpr, vin and engineering notation share.
#include "valueio/kind.h"

#include <cfloat>
#include <limits>

namespace valueio {

console::Arg value_arg(const void* value, int kind) noexcept {
  const KindFacts& facts = facts_of(kind);
  if (kind == kind_string) return static_cast<const char*>(value);
  if (kind == kind_float_f32) return load_real(value, true);
  if (kind == kind_double_f64) return load_real(value, false);
  // An integer kind: its bytes, sign-extended when the kind is signed.
  switch (facts.bytes) {
    case 1:
      return facts.is_signed ? console::Arg(static_cast<int>(load<std::int8_t>(value)))
                             : console::Arg(static_cast<unsigned>(load<std::uint8_t>(value)));
    case 2:
      return facts.is_signed ? console::Arg(static_cast<int>(load<std::int16_t>(value)))
                             : console::Arg(static_cast<unsigned>(load<std::uint16_t>(value)));
    default:
      return facts.is_signed ? console::Arg(static_cast<long>(load<std::int32_t>(value)))
                             : console::Arg(static_cast<unsigned long>(load<std::uint32_t>(value)));
  }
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

}  // namespace valueio
