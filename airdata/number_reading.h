// The double nearest a decimal, by the standard library's from_chars, or,
// in a build whose library has none for double (the web page's libc++),
// by the overload that build force-includes (declared in namespace
// atmtable, see web/wasm/charconv_double.h). Internal to the library.
#ifndef AIRDATA_NUMBER_READING_H
#define AIRDATA_NUMBER_READING_H

#include <charconv>

namespace airdata::detail {

#ifdef ATMTABLE_DOUBLE_CHARCONV_SUPPLIED
using atmtable::from_chars;
#else
using std::from_chars;
#endif

}  // namespace airdata::detail

#endif  // AIRDATA_NUMBER_READING_H
