// Writes a table's header and rows in one of the four formats: aligned
// text for reading, csv and tsv for spreadsheets, JSON Lines for programs.
// csv, tsv and json give every number in the shortest digits that read
// back to the same double; a quantity the standard leaves undefined at a
// row is an empty field, null, or "-" in text.
#ifndef TABLE_TABLE_FORMAT_H
#define TABLE_TABLE_FORMAT_H

#include "table/request.h"
#include "table/writer.h"
#include "ussa76/ussa76.h"

#include <string_view>
#include <vector>

namespace atmtable {

class TableFormat {
 public:
  // `request` must outlive the TableFormat.
  explicit TableFormat(const Request& request);

  void write_header(Writer& out) const noexcept;
  // One row: the State in SI units, as the library gives it.
  void write_row(const ussa76::State& si, Writer& out) const noexcept;

 private:
  void write_text_row(const ussa76::State& state, Writer& out) const noexcept;
  void write_separated_row(const ussa76::State& state, char separator, Writer& out) const noexcept;
  void write_json_row(const ussa76::State& state, Writer& out) const noexcept;
  const char* unit_of(ussa76::Quantity q) const noexcept;

  // A column as the rows need it, looked up once.
  struct Column {
    double ussa76::State::*field;
    std::string_view name;
  };

  const Request& request_;
  std::vector<Column> columns_;
  int width_ = 0;  // of every text column
};

}  // namespace atmtable

#endif  // TABLE_TABLE_FORMAT_H
