// Status names and the all-NaN state that comes with every failed call.
#include <limits>

#include "ussa76/states.h"
#include "ussa76/ussa76.h"

namespace ussa76 {

const char* to_string(Status status) noexcept {
  switch (status) {
    case Status::ok: return "ok";
    case Status::out_of_range: return "out of range";
    case Status::not_a_number: return "not a number";
    case Status::invalid_offset: return "invalid offset";
  }
  return "unknown status";  // a value cast from outside the enumeration
}

namespace detail {

State unavailable(Status status) noexcept {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  State s;
  s.status = status;
  for (std::size_t i = 0; i < quantity_count; ++i) s.*(quantities()[i].field) = nan;
  return s;
}

}  // namespace detail
}  // namespace ussa76
