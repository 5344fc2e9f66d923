// What the airdata tests share: statuses by name in messages and relative
// differences.
#ifndef TESTS_AIRDATA_SUPPORT_H
#define TESTS_AIRDATA_SUPPORT_H

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "airdata/airdata.h"

namespace airdata {
inline void PrintTo(Status status, std::ostream* os) { *os << to_string(status); }
inline void PrintTo(UnitStatus status, std::ostream* os) { *os << to_string(status); }
inline void PrintTo(Dimension dimension, std::ostream* os) { *os << to_string(dimension); }
}  // namespace airdata

namespace airdata_test {

inline double relative_difference(double computed, double expected) {
  if (computed == expected) return 0.0;
  return std::fabs(computed - expected) / std::fabs(expected);
}

}  // namespace airdata_test

#endif  // TESTS_AIRDATA_SUPPORT_H
