// The precision search against the literal trial algorithm, on every bit
// pattern of a float or a double and every real letter.
//
// Input: one byte choosing the letter (e E f F g G) and the precision (the
// low bit: a float, else a double), then the value's bytes.
//
// Property: ndec's search gives exactly the count that the trial loop
// gives when it is run as written, printing the value with "%.<n>" (then
// "l" for a double) and the letter through the system's own printing,
// reading each text back with strtod, narrowing it to a float for a float,
// and stopping at the first count whose text comes back within 1e-9.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "console/print.h"
#include "fuzz/fuzz_support.h"
#include "valueio/decimals.h"

namespace {

int literal_search(double x, bool single, char letter) {
  if (!std::isfinite(x)) return 0;
  char format[8];
  char text[400];  // a double in fixed notation at 9 decimals takes 321
  for (int count = 0; count <= 9; ++count) {
    std::size_t at = 0;
    format[at++] = '%';
    format[at++] = '.';
    format[at++] = static_cast<char>('0' + count);
    if (!single) format[at++] = 'l';
    format[at++] = letter;
    format[at] = '\0';
    if (console::format(text, sizeof text, format, x) >= sizeof text) std::abort();
    double back = std::strtod(text, nullptr);
    if (single) back = static_cast<double>(static_cast<float>(back));
    if (std::fabs(x - back) < 1e-9) return count;
  }
  return 10;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Reader in(data, size);
  const std::uint8_t choice = in.byte();
  static const char letters[] = {'e', 'E', 'f', 'F', 'g', 'G'};
  const char letter = letters[(choice >> 1) % 6];
  const bool single = (choice & 1) != 0;
  double x;
  if (single) {
    float f;
    in.bytes(&f, sizeof f);
    x = f;
  } else {
    in.bytes(&x, sizeof x);
  }
  const int ours = valueio::fewest_decimals(x, single, letter);
  const int literal = literal_search(x, single, letter);
  FUZZ_CHECK(ours == literal, "%a with %c (%s): ndec gives %d, the trial loop %d", x, letter,
             single ? "float" : "double", ours, literal);
  return 0;
}
