/*
 * Prints the program's column table and airdata's unit table straight into the Writer, a line per
 * entry in table order. Recognizer and printer compare with the same two constants, so a word the
 * first accepts is one the second can write.
 */
#include "table/completion_lists.h"

#include "airdata/airdata.h"
#include "table/columns.h"

namespace atmtable {

namespace {

constexpr std::string_view list_quantities = "--list-quantities";
constexpr std::string_view list_units = "--list-units";

}  // namespace

bool is_completion_list(std::string_view word) noexcept {
  return word == list_quantities || word == list_units;
}

void write_completion_list(std::string_view word, Writer& out) noexcept {
  if (word == list_quantities) {
    const ColumnKind* kinds = column_kinds();
    for (std::size_t i = 0; i < column_kind_count; ++i) {
      out.put(kinds[i].name);
      out.put('\t');
      // The tab is already out, so a column without units still gives two fields.
      if (kinds[i].has_dimension) out.put(airdata::to_string(kinds[i].dimension));
      out.put('\n');
    }
  } else if (word == list_units) {
    const airdata::Unit* units = airdata::units();
    for (std::size_t i = 0; i < airdata::unit_count; ++i) {
      out.put(airdata::to_string(units[i].dimension));
      out.put('\t');
      out.put(units[i].symbol);
      out.put('\n');
    }
  }
}

}  // namespace atmtable
