// Formatted scanning of one value from one line, as the line streams in.
//
// Each scanner reads the characters of one line from a LineSource
// (console/line.h), converts at most one value from its start and then
// consumes the rest of the line, so every call consumes exactly one line
// and nothing after it, whatever the line holds or how long it is. Only
// what the number needs is kept, in fixed buffers; nothing is allocated.
//
// The numbers, in the manner of scanf in the "C" locale:
//   - leading white space (blank, \t, \v, \f, \r) is skipped, then an
//     optional sign, then the number; the first character that cannot
//     continue it ends it, and the rest of the line is ignored;
//   - an integer is decimal digits only ("0x10" reads 0); a number of any
//     length is read whole and kept modulo 2^64, so the caller can take its
//     low-order bits at any width (a negative number in two's complement);
//   - a real is decimal digits with an optional point, at least one digit
//     in all, then an optional exponent: e or E, an optional sign, digits
//     (an e not followed by digits is not part of the number). inf and nan
//     are no numbers. The value is the nearest float or double to the
//     decimal number (ties to even); beyond the type's range it is the
//     signed infinity, below it the nearest representable value (a
//     denormal or a signed zero);
//   - a character is the line's first character, whatever it is, a blank
//     included.
// An empty line, a line of white space only, or one whose first non-blank
// character cannot start the number yields no value.
//
// For every scanner the result tells whether a value was converted and
// where in the line it ended; on no value the out-parameter is not written.
#ifndef CONSOLE_SCAN_H
#define CONSOLE_SCAN_H

#include <cstddef>
#include <cstdint>

#include "console/line.h"

namespace console {

struct ScanResult {
  int count;        // values converted and stored: 1, or 0 for none
  std::size_t end;  // offset in the line just past the value's last
                    // character (skipped white space included); 0 for none
};

ScanResult scan_char(LineSource& line, unsigned char& out) noexcept;
ScanResult scan_integer(LineSource& line, std::uint64_t& out) noexcept;
ScanResult scan_real(LineSource& line, float& out) noexcept;
ScanResult scan_real(LineSource& line, double& out) noexcept;

// The scan conversions that scan_line knows and what each stores, at this
// system's widths (short and int are 16 bits, long 32 bits): the
// character, an integer's low-order bits, or the nearest float or double.
enum class ScanAs : unsigned char { character, integer, real_single, real_double };

struct ScanConversion {
  const char* text;     // "%hd", "%lf", ...
  ScanAs as;
  unsigned char bytes;  // exactly this many are written at the destination
};

inline constexpr ScanConversion scan_conversions[] = {
    {"%c", ScanAs::character, 1},
    {"%hd", ScanAs::integer, 2},     {"%hu", ScanAs::integer, 2},
    {"%d", ScanAs::integer, 2},      {"%u", ScanAs::integer, 2},
    {"%ld", ScanAs::integer, 4},     {"%lu", ScanAs::integer, 4},
    {"%e", ScanAs::real_single, 4},  {"%E", ScanAs::real_single, 4},
    {"%f", ScanAs::real_single, 4},  {"%F", ScanAs::real_single, 4},
    {"%g", ScanAs::real_single, 4},  {"%G", ScanAs::real_single, 4},
    {"%le", ScanAs::real_double, 8}, {"%lE", ScanAs::real_double, 8},
    {"%lf", ScanAs::real_double, 8}, {"%lF", ScanAs::real_double, 8},
    {"%lg", ScanAs::real_double, 8}, {"%lG", ScanAs::real_double, 8},
};

// The index of a scan conversion's row, or -1 for one the scanner does not know.
constexpr int scan_conversion_index(const char* text) noexcept {
  if (text == nullptr) return -1;
  int index = 0;
  for (const ScanConversion& row : scan_conversions) {
    std::size_t k = 0;
    while (row.text[k] != '\0' && row.text[k] == text[k]) ++k;
    if (row.text[k] == '\0' && text[k] == '\0') return index;
    ++index;
  }
  return -1;
}

// Scans one line with one scan conversion of the table above and stores the
// value at `dest`. dest need not be aligned; exactly the row's bytes are
// written, once, and only when a value was converted. Any other conversion
// converts nothing (count 0) and the line is still consumed.
ScanResult scan_line(LineSource& line, const char* conversion, void* dest) noexcept;

}  // namespace console

#endif  // CONSOLE_SCAN_H
