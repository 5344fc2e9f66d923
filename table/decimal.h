// Decimal numbers held exactly, as an integer and a power of ten, so that a
// range such as 0:1:0.1 counts in tenths (its fourth row is 0.3, the double
// nearest three tenths) instead of in multiples of the double nearest 0.1.
#ifndef TABLE_DECIMAL_H
#define TABLE_DECIMAL_H

#include <cstdint>
#include <string_view>

namespace atmtable {

// digits·10^exponent, exactly.
struct Decimal {
  std::int64_t digits = 0;
  int exponent = 0;
};

// The most significant digits a Decimal holds: 18, so that the difference
// of two of them at a common exponent (under 2·10^18) fits an int64.
constexpr int max_decimal_digits = 18;

// Reads a decimal number written as parse_number takes one (sign, digits,
// point, exponent); false when it is not one, or when it needs more than
// max_decimal_digits significant digits or an exponent beyond ±330 (such a
// number is still read, as a double, by parse_number).
bool parse_decimal(std::string_view text, Decimal& out) noexcept;

// The same three numbers at their common (smallest) exponent; false when
// one of them would then need more than max_decimal_digits digits.
bool common_exponent(Decimal& a, Decimal& b, Decimal& c) noexcept;

// The double nearest digits·10^exponent (correctly rounded).
double to_double(std::int64_t digits, int exponent) noexcept;

}  // namespace atmtable

#endif  // TABLE_DECIMAL_H
