// One row of a table: the standard (or the air a request describes) at one
// VALUE, with everything the table adds, all in SI units.
#ifndef TABLE_ROW_H
#define TABLE_ROW_H

#include "table/request.h"

namespace atmtable {

// Why a row has no values.
enum class RowStatus : unsigned char {
  ok,
  outside,        // the standard's `status` says why
  relations,      // the air-data relations refuse it; `air_status` says why
};

struct Row {
  RowStatus status = RowStatus::ok;
  ussa76::Status status_detail = ussa76::Status::ok;
  airdata::Status air_status = airdata::Status::ok;
  // For `relations`, what failed: DA or IA (its column), CAS (the
  // airspeeds), theta for the air itself (its dew point).
  Extra failed = Extra::theta;
  ussa76::State state;
  double extra[extra_count] = {};
  const char* layer = "";
  double input = 0;  // the VALUE as typed, in its own unit
};

// The row for `value` (a number of `word`, in its unit). noexcept and free
// of allocation: a table computes millions.
void compute_row(const Request& request, const ValueWord& word, double value, Row& row) noexcept;

// A column's value in SI units (NaN where undefined); not for the layer.
double si_value(const Row& row, const ColumnKind& kind) noexcept;

}  // namespace atmtable

#endif  // TABLE_ROW_H
