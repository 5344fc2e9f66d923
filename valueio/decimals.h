// The precision search behind ndec, for callers that already know the
// value and its real letter. Internal to the toolkit.
#ifndef VALUEIO_DECIMALS_H
#define VALUEIO_DECIMALS_H

namespace valueio {

// The fewest decimals, 0 to 9, with which x printed with "%.<n>" (then "l"
// for a double) and `letter` reads back within 1e-9 (narrowed to a float
// first when `single`); 10 if none does. Writes nothing. An infinity, a NaN
// or a letter of no real conversion gives 0.
int fewest_decimals(double x, bool single, char letter) noexcept;

}  // namespace valueio

#endif  // VALUEIO_DECIMALS_H
