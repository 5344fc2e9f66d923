// A program outside the calculator using the console value toolkit: it asks
// for a length with a default, then shows it and what the toolkit makes of
// its conversion strings. Only the toolkit's public header is needed.
#include "valueio/valueio.h"

#include <cstdint>

int main() {
  double length = 1500.0;

  // Prompts "Length [1,500 m] ? "; Enter keeps the default.
  valueio::vin("Length", &length, "lf", 1500.0, "m");

  // Decimals chosen by the toolkit, digits grouped: "Length = 1,500 m".
  valueio::vpr("Length", &length, "lf m\n");
  // Engineering notation, powers of ten in steps of 3: "Length = 1.5 E3 m".
  valueio::vpr("Length", &length, "le m\n");

  // "lf" names a double (kind 9); the kind decides what vpr and vin read
  // and write at the address they are given. Kind 6 is a 32-bit integer.
  std::int32_t kind = valueio::cf("lf");
  valueio::vpr("Value kind of lf", &kind, "ld\n");

  // The typed face takes the value by reference and checks the kind: a
  // double shown with "d" (a 16-bit integer) is refused with "vpr ERROR".
  valueio::show("Length in feet", length / 0.3048, "lf ft\n");

  // The fewest decimals that give the value back: 0 for 1500.
  std::int32_t decimals = valueio::ndec(&length, "lf");
  valueio::vpr("Decimals needed", &decimals, "ld\n");
  return 0;
}
