// atmtable's unit systems by their -u words, as a WebAssembly export: the
// page names a system as atmtable's -u does ("si", "us", "aviation"), and
// atmtable's own reading gives its code for system_unit, so no list of
// systems is kept in JavaScript.
#include "table/request_reading.h"

#include <cstddef>
#include <string>
#include <vector>

#define WEB_EXPORT(name) extern "C" __attribute__((export_name(#name)))

extern "C" char* text_block() noexcept;
extern "C" int text_block_capacity() noexcept;

// The code of the system that `-u WORD` names, WORD the first `length`
// bytes of the text block; -1 when atmtable refuses the word.
WEB_EXPORT(system_code) int system_code(int length) noexcept {
  if (length < 0 || length > text_block_capacity()) return -1;
  const std::vector<std::string> words = {"-u", std::string(text_block(), static_cast<std::size_t>(length)),
                                          "0"};
  const atmtable::RequestReading read = atmtable::read_command_words(words);
  return read.ok ? static_cast<int>(read.request.system) : -1;
}
