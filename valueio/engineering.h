// Engineering notation for vpr: a mantissa of at least 1 and below 1000,
// " E" and an exponent that is a multiple of 3. Internal to the toolkit.
#ifndef VALUEIO_ENGINEERING_H
#define VALUEIO_ENGINEERING_H

#include <cstddef>

#include "console/print.h"

namespace valueio {

// Writes the engineering text of the real at `value` (a float when
// `single`, else a double) into dst[0..cap): the mantissa with the decimals
// ndec chooses for it, " E" and the exponent as a plain signed decimal.
// Zero gives "0 E0"; an infinity or a NaN gives the text formatting writes
// for it, with no exponent. Returns the length; *mantissa receives where
// the mantissa stands, for digit grouping.
std::size_t engineering_text(char* dst, std::size_t cap, const void* value,
                             bool single, console::Span* mantissa) noexcept;

}  // namespace valueio

#endif  // VALUEIO_ENGINEERING_H
