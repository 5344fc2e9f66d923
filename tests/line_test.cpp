/*
 * Checks that reading one line stores what fits in the caller's buffer and still consumes the line
 * to its end. Each ReadLine case builds a source over a text or a stream, passes it once through
 * read_line, then compares the stored text and the flags; the sources over memory also report how
 * many bytes they took. The streams add a read error and a pipe that is empty for a while. The
 * last test steps a source by hand, because one source stands for one line and the next line needs
 * a new one.
 */
#include "console/line.h"

#include <gtest/gtest.h>

#include "failing_stream.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

namespace {

struct Row {
  std::string text;
  // The size given to read_line, terminator included: 40 leaves room for 39 characters, and 1
  // leaves room for none, so "xy" is cut to an empty text.
  std::size_t cap;
  std::string kept;
  bool cut;
  bool no_line;
  std::size_t taken;  // bytes of the text consumed, line end included
};

TEST(ReadLine, KeepsWhatFitsAndConsumesTheWholeLine) {
  const std::string a39(39, 'a');
  // A carriage return is dropped just when a line feed follows it directly: "\r\r\n" keeps one,
  // and "abc\r" at the end of the text keeps its own. A cut line is still consumed whole: 39 kept,
  // one dropped and the line feed make 41 bytes taken.
  static const Row rows[] = {
      {"abc\nnext\n", 40, "abc", false, false, 4},
      {"abc\r\nnext\n", 40, "abc", false, false, 5},
      {"a\rb\n", 40, "a\rb", false, false, 4},
      {"\r\r\n", 40, "\r", false, false, 3},
      {"abc\r", 40, "abc\r", false, false, 4},
      {"\n\n", 40, "", false, false, 1},
      {"\r\n", 40, "", false, false, 2},
      {"last", 40, "last", false, false, 4},
      {"", 40, "", false, true, 0},
      {a39 + "\nnext", 40, a39, false, false, 40},
      {a39 + "b\nnext", 40, a39, true, false, 41},
      {a39 + std::string(1000, 'b') + "\nnext", 40, a39, true, false, 1040},
      {"xy\n", 1, "", true, false, 3},
      {std::string("a\0b\n", 4), 40, std::string("a\0b", 3), false, false, 4},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE("text of " + std::to_string(row.text.size()) + ", cap " + std::to_string(row.cap));
    console::LineSource line = console::LineSource::from_text(row.text.data(), row.text.size());
    char buf[64];
    // The reader gets the buffer from byte 8 on, so the marks show a write before it, and also one
    // after the terminator, even inside the capacity.
    std::memset(buf, '#', sizeof buf);
    const console::LineRead r = console::read_line(line, buf + 8, row.cap);
    // Built from the length, since one row has a zero byte inside its line.
    EXPECT_EQ(std::string(buf + 8, r.length), row.kept);
    EXPECT_EQ(r.length, row.kept.size());
    EXPECT_EQ(buf[8 + r.length], '\0');
    EXPECT_EQ(r.cut, row.cut);
    EXPECT_EQ(r.no_line, row.no_line);
    EXPECT_EQ(line.taken(), row.taken);
    for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(buf[k], '#');
    for (std::size_t k = 8 + r.length + 1; k < sizeof buf; ++k) EXPECT_EQ(buf[k], '#');
  }
}

TEST(ReadLine, AReadErrorInTheLineIsNoLineAndStaysOnTheStream) {
  static const struct {
    std::string before_error;
    std::string kept;
    bool no_line;  // and the stream's error indicator set
  } rows[] = {
      {"", "", true},
      {"abc", "", true},
      {"12345678901234567890123456789012345678901234567890", "", true},
      {"abc\r", "", true},
      // The line is whole before the error: the error waits for the next read.
      {"abc\n", "abc", false},
      {"abc\r\n", "abc", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE("\"" + row.before_error + "\" then EIO");
    test_support::FailingStream stream(row.before_error);
    ASSERT_NE(stream.get(), nullptr);
    console::LineSource line = console::LineSource::from_stream(stream.get());
    char buf[40];
    std::memset(buf, '#', sizeof buf);
    const console::LineRead r = console::read_line(line, buf, sizeof buf);
    EXPECT_EQ(std::string(buf), row.kept);
    EXPECT_EQ(r.length, row.kept.size());
    EXPECT_EQ(r.no_line, row.no_line);
    EXPECT_EQ(r.cut, false);
    // With "abc\n" the unbuffered stream has not yet been asked for the byte that fails, so its
    // indicator is still clear.
    EXPECT_EQ(std::ferror(stream.get()) != 0, row.no_line);
  }
}

TEST(ReadLine, ANonBlockingStreamIsWaitedOnUntilItsLineComes) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  ASSERT_EQ(fcntl(fds[0], F_SETFL, fcntl(fds[0], F_GETFL) | O_NONBLOCK), 0);
  std::FILE* stream = fdopen(fds[0], "r");
  ASSERT_NE(stream, nullptr);
  // The line comes in two parts, each after the reader has found nothing.
  std::thread typist([fd = fds[1]] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(write(fd, "25", 2), 2);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(write(fd, "00\nnext\n", 7), 7);
    close(fd);
  });
  console::LineSource line = console::LineSource::from_stream(stream);
  char buf[40];
  const console::LineRead r = console::read_line(line, buf, sizeof buf);
  typist.join();
  EXPECT_EQ(std::string(buf), "2500");
  EXPECT_FALSE(r.no_line);
  // A read that finds the pipe empty sets stdio's error indicator, so waiting must also leave it
  // cleared.
  EXPECT_EQ(std::ferror(stream), 0);
  std::fclose(stream);
}

TEST(LineSource, HandsOutOneLineThenOnlyItsEnd) {
  const char text[] = "ab\ncd";
  console::LineSource line = console::LineSource::from_text(text, 5);
  EXPECT_EQ(line.next(), 'a');
  EXPECT_EQ(line.next(), 'b');
  EXPECT_FALSE(line.ended());
  EXPECT_EQ(line.next(), console::end_of_line);
  EXPECT_TRUE(line.ended());
  EXPECT_FALSE(line.no_line());
  // Asking again after the end must not run on into "cd": the length stays 2 and the bytes taken
  // stay 3, the line feed included.
  EXPECT_EQ(line.next(), console::end_of_line);
  EXPECT_EQ(line.length(), 2u);
  EXPECT_EQ(line.taken(), 3u);

  // The second line is the rest of the text, ended by the end of input.
  console::LineSource second = console::LineSource::from_text(text + 3, 2);
  second.skip_rest();
  EXPECT_EQ(second.length(), 2u);
  EXPECT_FALSE(second.no_line());
  EXPECT_EQ(second.taken(), 2u);
}

}  // namespace
