// The <charconv> conversions as the table code calls them:
// atmtable::to_chars and atmtable::from_chars, for integers and doubles,
// and the shortest text of a double for messages.
// They are the standard library's own, except in a build whose library
// has no double overloads (the web page's libc++). That build force-includes
// a header that defines ATMTABLE_DOUBLE_CHARCONV_SUPPLIED and declares
// these names in namespace atmtable itself, so nothing is ever added to
// namespace std.
#ifndef TABLE_CHARCONV_H
#define TABLE_CHARCONV_H

#include <charconv>
#include <string>

#ifndef ATMTABLE_DOUBLE_CHARCONV_SUPPLIED
namespace atmtable {
using std::from_chars;
using std::to_chars;
}  // namespace atmtable
#endif

namespace atmtable {

// A double in the shortest digits that read back as it, for messages.
inline std::string shortest_text(double x) {
  char buf[32];  // holds any double in shortest form (24 characters at most)
  return std::string(buf, atmtable::to_chars(buf, buf + sizeof buf, x).ptr);
}

}  // namespace atmtable

#endif  // TABLE_CHARCONV_H
