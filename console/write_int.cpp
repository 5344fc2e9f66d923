// Integers, characters and texts, as the C printf family writes them.
#include <charconv>
#include <cstdint>

#include "console/chars.h"
#include "console/writers.h"

namespace console::detail {
namespace {

// The value as the 64 bits of a two's-complement integer; a real is
// truncated toward zero (saturating, NaN as 0). False for a text.
bool integer_bits(const Arg& arg, std::uint64_t& bits) noexcept {
  switch (arg.type) {
    case Arg::Type::Signed: bits = static_cast<std::uint64_t>(arg.i); return true;
    case Arg::Type::Unsigned: bits = arg.u; return true;
    case Arg::Type::Real:
      bits = static_cast<std::uint64_t>(truncate_saturating(arg.d));
      return true;
    case Arg::Type::Text: return false;
  }
  return false;
}

// The width in bits that the length modifier gives the converted value.
int modifier_width_bits(Length length) noexcept {
  switch (length) {
    case Length::Char: return 8;
    case Length::Short: return 16;
    case Length::None: return 32;
    default: return 64;
  }
}

}  // namespace

Field field_for(const Spec& spec, std::size_t body, bool zero_fill) noexcept {
  const auto width = static_cast<std::size_t>(spec.width < 0 ? 0 : spec.width);
  const std::size_t pad = width > body ? width - body : 0;
  Field f;
  if (spec.left) {
    f.blanks_after = pad;
  } else if (zero_fill && spec.zero) {
    f.zeros = pad;
  } else {
    f.blanks_before = pad;
  }
  return f;
}

bool write_integer(Sink& out, const Spec& spec, const Arg& arg) noexcept {
  std::uint64_t bits = 0;
  if (!integer_bits(arg, bits)) return false;

  // Narrow to the modifier's width by its low-order bits, as the value's
  // conversion to short, int or long would; signed ones are sign-extended.
  const int width = modifier_width_bits(spec.length);
  const bool is_signed = spec.conv == 'd' || spec.conv == 'i';
  if (width < 64) {
    const std::uint64_t mask = (std::uint64_t{1} << width) - 1;
    bits &= mask;
    if (is_signed && (bits >> (width - 1)) != 0) bits |= ~mask;
  }
  const bool negative = is_signed && (bits >> 63) != 0;
  const std::uint64_t magnitude = negative ? (~bits + 1) : bits;

  const int base = spec.conv == 'o' ? 8 : (spec.conv == 'x' || spec.conv == 'X') ? 16 : 10;
  char digits[24];  // 64 bits in octal are 22 digits
  std::size_t ndigits = 0;
  if (!(magnitude == 0 && spec.precision == 0)) {
    ndigits = static_cast<std::size_t>(
        std::to_chars(digits, digits + sizeof digits, magnitude, base).ptr - digits);
    if (spec.conv == 'X')
      for (std::size_t k = 0; k < ndigits; ++k)
        if (digits[k] >= 'a') digits[k] = static_cast<char>(digits[k] - 'a' + 'A');
  }

  char prefix[3];
  std::size_t nprefix = 0;
  if (negative) prefix[nprefix++] = '-';
  else if (is_signed && spec.plus) prefix[nprefix++] = '+';
  else if (is_signed && spec.space) prefix[nprefix++] = ' ';
  if (spec.alt && base == 16 && magnitude != 0) {
    prefix[nprefix++] = '0';
    prefix[nprefix++] = spec.conv;
  }

  std::size_t zeros = 0;  // leading zeros the precision asks for
  const auto precision = static_cast<std::size_t>(spec.precision < 0 ? 0 : spec.precision);
  if (precision > ndigits) zeros = precision - ndigits;
  if (spec.alt && base == 8 && zeros == 0 && (ndigits == 0 || digits[0] != '0')) zeros = 1;

  const Field field = field_for(spec, nprefix + zeros + ndigits, spec.precision < 0);
  out.fill(' ', field.blanks_before);
  out.write(prefix, nprefix);
  out.fill('0', field.zeros + zeros);
  out.write(digits, ndigits);
  out.fill(' ', field.blanks_after);
  return true;
}

bool write_char(Sink& out, const Spec& spec, const Arg& arg) noexcept {
  std::uint64_t bits = 0;
  if (!integer_bits(arg, bits)) return false;
  const Field field = field_for(spec, 1, false);
  out.fill(' ', field.blanks_before);
  out.put(static_cast<char>(static_cast<unsigned char>(bits & 0xFF)));
  out.fill(' ', field.blanks_after);
  return true;
}

bool write_text(Sink& out, const Spec& spec, const Arg& arg) noexcept {
  if (arg.type != Arg::Type::Text) return false;
  const char* s = arg.s != nullptr ? arg.s : "(null)";
  // The precision bounds how much is read, so a text need not be
  // terminated within it.
  std::size_t n = 0;
  const auto limit = spec.precision < 0 ? static_cast<std::size_t>(-1)
                                        : static_cast<std::size_t>(spec.precision);
  while (n < limit && s[n] != '\0') ++n;
  const Field field = field_for(spec, n, false);
  out.fill(' ', field.blanks_before);
  out.write(s, n);
  out.fill(' ', field.blanks_after);
  return true;
}

}  // namespace console::detail
