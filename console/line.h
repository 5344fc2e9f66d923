// Line input: the characters of one typed line, one at a time.
//
// A LineSource hands out the characters of the current line of standard
// input, or of a text (for tests and fuzzing), without ever holding the
// line: however long the line is, it takes no memory, so a scanner can read
// a number from the whole line while keeping only what the number needs.
//
// What a line is:
//   - the characters up to the line end '\n', which is consumed but never
//     handed out; a '\r' just before the '\n' is dropped as well (a '\r'
//     anywhere else is an ordinary character, and so is a NUL byte);
//   - a last line without '\n' is a line; end of input also ends a line;
//   - end of input before the first character means there was no line, and
//     a read error counts the same: the line is taken as empty. The stream's
//     error indicator stays set, so the program can tell the two apart;
//   - a descriptor in non-blocking mode is waited on (poll) until its line
//     comes: "no data yet" is neither end of input nor an error.
//
// Every reader of this layer (read_line here, scan_line in console/scan.h)
// consumes exactly one line, whatever it contains, and nothing after it.
// With a text source, taken() tells how many bytes of the text that was,
// so a fuzzer can check it against the offset just past the first '\n'
// (or the text's size when there is none).
#ifndef CONSOLE_LINE_H
#define CONSOLE_LINE_H

#include <cstddef>
#include <cstdio>

namespace console {

// What LineSource::next returns once the current line has ended.
inline constexpr int end_of_line = -1;

class LineSource {
 public:
  // The current line of standard input.
  static LineSource standard_input() noexcept;

  // The current line of an open stdio stream.
  static LineSource from_stream(std::FILE* stream) noexcept;

  // The first line of text[0..size): any bytes, NUL included.
  static LineSource from_text(const char* text, std::size_t size) noexcept;

  // The next character of the line as an unsigned char value, or
  // end_of_line once the line has ended; after that every call returns
  // end_of_line again and reads nothing more.
  int next() noexcept;

  // Consumes what is left of the line.
  void skip_rest() noexcept;

  // Characters handed out so far (the line end not counted).
  std::size_t length() const noexcept { return length_; }

  // The line has ended (its '\n', end of input, or a read error was met).
  bool ended() const noexcept { return ended_; }

  // There was no line: end of input before its first character, or a read
  // error anywhere in it. Readers then treat the line as empty.
  bool no_line() const noexcept { return error_ || (ended_ && at_eof_ && length_ == 0); }

  // Bytes of the text taken so far, line end included (text sources only;
  // 0 for a stream).
  std::size_t taken() const noexcept { return pos_; }

 private:
  LineSource(const char* text, std::size_t size, std::FILE* stream) noexcept
      : text_(text), size_(size), stream_(stream) {}

  int raw() noexcept;                // one byte of the source, or -1 at its end
  void put_back(int c) noexcept;     // returns the byte raw() just gave

  const char* text_;
  std::size_t size_;
  std::size_t pos_ = 0;
  std::size_t length_ = 0;
  std::FILE* stream_;  // nullptr for a text
  bool ended_ = false;
  bool at_eof_ = false;
  bool error_ = false;
};

// What read_line found.
struct LineRead {
  std::size_t length;  // characters stored in the buffer, without the NUL
  bool cut;            // the line was longer than the buffer could hold
  bool no_line;        // end of input (or a read error): nothing was read
};

// Consumes one whole line from `line` and keeps its first cap - 1
// characters in buf, NUL-terminated; nothing is written past buf[cap-1].
// The rest of a longer line is consumed and dropped, never left for a later
// read. With no line, buf holds the empty text. cap must be at least 1.
LineRead read_line(LineSource& line, char* buf, std::size_t cap) noexcept;

// The same for the current line of standard input.
LineRead read_line(char* buf, std::size_t cap) noexcept;

}  // namespace console

#endif  // CONSOLE_LINE_H
