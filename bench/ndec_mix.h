// The calls of ndec that the toolkit really makes: one pass over vpr's
// display table (each bare real row, and the mantissa of each engineering
// text with "lf" or "f"), the altitude prompt's default, and the report's
// values at the default altitude with "lf".
#ifndef BENCH_NDEC_MIX_H
#define BENCH_NDEC_MIX_H

#include <cstddef>

namespace bench {

struct NdecCall {
  unsigned char value[8];  // a float for "f" and "E", else a double
  const char* conversion;
};

// The calls, in the order they are made; `count` receives how many.
const NdecCall* ndec_mix(std::size_t& count);

}  // namespace bench

#endif  // BENCH_NDEC_MIX_H
