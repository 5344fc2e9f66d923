#include "table/words.h"

namespace atmtable {

namespace {

// A word in a message is cut to this many bytes, then "...": enough for
// any real option value, short enough that a pasted megabyte stays a line.
constexpr std::size_t max_shown_word = 60;

}  // namespace

std::string printable(std::string_view text) {
  // A control character (a newline, an escape sequence) would break the one
  // line of a message or act on the terminal; it is shown as \xNN, and so is
  // the backslash, so that what is shown reads back one way only.
  static constexpr char hex[] = "0123456789abcdef";
  std::string shown;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f || c == '\\') {
      shown += "\\x";
      shown += hex[byte >> 4];
      shown += hex[byte & 0xf];
    } else {
      shown += c;
    }
  }
  return shown;
}

std::string quote(std::string_view word) {
  if (word.size() <= max_shown_word) return "'" + printable(word) + "'";
  // Cut where a character starts, not inside one of UTF-8's continuation bytes.
  std::size_t cut = max_shown_word;
  while (cut > 0 && (static_cast<unsigned char>(word[cut]) & 0xc0) == 0x80) --cut;
  return "'" + printable(word.substr(0, cut)) + "...'";
}

}  // namespace atmtable
