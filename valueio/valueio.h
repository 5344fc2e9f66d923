// The console value toolkit: shows and reads single values of ten kinds,
// described by printf-style conversion strings ("lf", "hu", "%.4E", ...).
//
// Every value is passed by untyped address; the conversion string's kind
// (see cf) decides what lies there: 0 char, 1 text buffer, 2/4 int16_t,
// 3/5 uint16_t, 6 int32_t, 7 uint32_t, 8 float, 9 double.
#ifndef VALUEIO_VALUEIO_H
#define VALUEIO_VALUEIO_H

namespace valueio {

// The value kind of a conversion string, 0 to 9; a negative kind means the
// string names no kind, and "cf ERROR" has been written on standard output.
int cf(const char* conversion) noexcept;

// The fewest decimals, 0 to 9, with which the real at `value` printed with
// the conversion's real letter reads back within 1e-9; 10 if none does.
int ndec(const void* value, const char* conversion) noexcept;

// Writes "label = " (when the label is not empty) and the value on
// standard output, with chosen decimals, engineering notation and commas.
void vpr(const char* label, const void* value, const char* conversion) noexcept;

// Prompts "label [default units] ? ", reads one line and stores the typed
// value at `value`, or the default when the line yields none.
void vin(const char* label, void* value, const char* conversion, double def,
         const char* units) noexcept;

}  // namespace valueio

#endif  // VALUEIO_VALUEIO_H
