// What atmtable says of a command, as a WebAssembly export: the page's
// altitude field refuses a value outside the standard (or an offset the
// standard has no day for) with atmtable's own message for the same words,
// so the range it names, in the typed unit, is atmtable's.
//
// The caller writes the words after "atmtable", each followed by a NUL
// byte, into the text block and calls command_message with their length
// and number.
#include "table/request_reading.h"
#include "table/table_run.h"
#include "table/writer.h"
#include "web/wasm/text_block.h"

#include <cstddef>
#include <string>
#include <vector>

#define WEB_EXPORT(name) extern "C" __attribute__((export_name(#name)))


namespace {

std::string message;

long discard(void*, const char*, std::size_t size) noexcept { return static_cast<long>(size); }

void say(const std::string& line) { message = line; }

}  // namespace

// atmtable's message for the words (its refusal of a word, or of a row),
// "" when it would print its table.
WEB_EXPORT(command_message) const char* command_message(int length, int count) noexcept {
  message.clear();
  const std::vector<std::string> words = text_block_words(length, count, message);
  if (!message.empty()) return message.c_str();
  const atmtable::RequestReading read = atmtable::read_command_words(words);
  if (!read.ok) {
    message = read.message;
    return message.c_str();
  }
  // static: the writer's buffer is large for a stack frame.
  static atmtable::Writer out(atmtable::Sink{discard, nullptr});
  atmtable::run_request(read.request, out, say);
  return message.c_str();
}
