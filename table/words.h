// Words in messages: one line, printable, cut when long.
#ifndef TABLE_WORDS_H
#define TABLE_WORDS_H

#include <string>
#include <string_view>

namespace atmtable {

// Text for a message on one line: control characters and backslashes shown
// as \xNN. `quote` also puts it in single quotes, as messages show words,
// and cuts a word longer than any real option value.
std::string printable(std::string_view text);
std::string quote(std::string_view word);

}  // namespace atmtable

#endif  // TABLE_WORDS_H
