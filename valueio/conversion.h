// One description of a toolkit conversion string ("lf", "hu", "%.4E",
// "lf ft\n", ...), made by one pass over it: its value kind and the parts
// of it that ndec, vpr, vin and engineering notation go by. Internal to the
// toolkit; cf is its public face.
#ifndef VALUEIO_CONVERSION_H
#define VALUEIO_CONVERSION_H

namespace valueio {

struct Conversion {
  const char* text;         // the caller's string, never changed
  int kind;                 // cf's code: 0 to 9, or -1 / -3 for none
  char real_letter;         // the first of e E f F g G in it; '\0' when none
  const char* after_letter; // the text after that letter; "" when none
  bool whole_format;        // it holds a '%': it is a printf format itself
  bool ends_line;           // it holds a '\n'
};

// Describes a conversion string; writes nothing, whatever the string is.
Conversion describe(const char* text) noexcept;

// Writes cf's error line, "cf ERROR", for a description of no kind.
void report_no_kind() noexcept;

}  // namespace valueio

#endif  // VALUEIO_CONVERSION_H
