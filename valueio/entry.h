// vin's body, reading its one line from any line source, so tests and
// fuzzers can type lines without a standard input. Internal to the toolkit.
#ifndef VALUEIO_ENTRY_H
#define VALUEIO_ENTRY_H

#include "console/line.h"

namespace valueio {

// vin with the typed line taken from `line`; the prompt still goes to
// standard output. Arguments and behaviour are vin's (see valueio.h).
void enter(console::LineSource& line, const char* label, void* value,
           const char* conversion, double def, const char* units) noexcept;

}  // namespace valueio

#endif  // VALUEIO_ENTRY_H
