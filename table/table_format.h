// Writes a table's header and rows in one of the four formats: aligned
// text for reading, csv and tsv for spreadsheets, JSON Lines for programs.
// csv, tsv and json give every number in the shortest digits that read
// back to the same double, and never as an integer beyond 2^53 (exponent
// form instead, which every reader keeps as a float); a quantity undefined
// at a row is an empty field, null, or "-" in text.
#ifndef TABLE_TABLE_FORMAT_H
#define TABLE_TABLE_FORMAT_H

#include "table/request.h"
#include "table/row.h"
#include "table/writer.h"

#include <string_view>
#include <vector>

namespace atmtable {

class TableFormat {
 public:
  // `request` must outlive the TableFormat.
  explicit TableFormat(const Request& request);

  void write_header(Writer& out) const noexcept;
  // One row; `value` is the VALUE word the row comes from.
  void write_row(const Row& row, const ValueWord& value, Writer& out) const noexcept;
  // A row outside the standard under --outside blank: its input, and
  // every other field empty.
  void write_blank_row(const Row& row, const ValueWord& value, Writer& out) const noexcept;

  // The unit label of a column ("K", "m'", "" for a ratio).
  static std::string_view unit_label(const Column& column) noexcept;

 private:
  // A column as the rows need it, looked up once.
  struct Shown {
    const ColumnKind* kind;
    const airdata::Unit* unit;  // shown in this unit of the units table
    double us_per_si;           // or scaled by this (1 for SI)
    bool input;                 // the VALUEs' own quantity
    bool plain;                 // an altitude: no exponent in text
    // Whether the column shows the unit `value` was typed in.
    bool typed_unit(const ValueWord& value) const noexcept;
  };

  void put_field(const Shown& column, const Row& row, const ValueWord& value, bool blank,
                 Writer& out) const noexcept;
  void put_row(const Row& row, const ValueWord& value, bool blank, Writer& out) const noexcept;

  const Request& request_;
  std::vector<Shown> columns_;
  int width_ = 0;  // of every text column
};

}  // namespace atmtable

#endif  // TABLE_TABLE_FORMAT_H
