// Status names.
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

}  // namespace ussa76
