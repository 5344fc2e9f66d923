// The word lists that atmtable's bash completion asks the program for, so
// that it offers exactly the columns and units of this build's tables and
// keeps no copy of them:
//
//   atmtable --list-quantities   a column per line: "name<TAB>dimension",
//                                the dimension empty for a column without units
//   atmtable --list-units        a unit per line: "dimension<TAB>symbol"
//
// Hidden words, read before the options of a table run and not in --help.
#ifndef TABLE_COMPLETION_LISTS_H
#define TABLE_COMPLETION_LISTS_H

#include "table/writer.h"

#include <string_view>

namespace atmtable {

// Whether `word` asks for one of the lists.
bool is_completion_list(std::string_view word) noexcept;

// Writes the list `word` names to `out` (nothing for any other word).
void write_completion_list(std::string_view word, Writer& out) noexcept;

}  // namespace atmtable

#endif  // TABLE_COMPLETION_LISTS_H
