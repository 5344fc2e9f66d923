// Status names.
#include "airdata/airdata.h"

namespace airdata {

const char* to_string(Status status) noexcept {
  switch (status) {
    case Status::ok: return "ok";
    case Status::out_of_range: return "out of range";
    case Status::not_a_number: return "not a number";
    case Status::invalid_input: return "invalid input";
  }
  return "unknown status";  // a value cast from outside the enumeration
}

}  // namespace airdata
