#include "console/line.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct Row {
  std::string text;
  std::size_t cap;
  std::string kept;
  bool cut;
  bool no_line;
  std::size_t taken;  // bytes of the text consumed, line end included
};

TEST(ReadLine, KeepsWhatFitsAndConsumesTheWholeLine) {
  const std::string a39(39, 'a');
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
    std::memset(buf, '#', sizeof buf);
    const console::LineRead r = console::read_line(line, buf + 8, row.cap);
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

TEST(LineSource, HandsOutOneLineThenOnlyItsEnd) {
  const char text[] = "ab\ncd";
  console::LineSource line = console::LineSource::from_text(text, 5);
  EXPECT_EQ(line.next(), 'a');
  EXPECT_EQ(line.next(), 'b');
  EXPECT_FALSE(line.ended());
  EXPECT_EQ(line.next(), console::end_of_line);
  EXPECT_TRUE(line.ended());
  EXPECT_FALSE(line.no_line());
  EXPECT_EQ(line.next(), console::end_of_line);
  EXPECT_EQ(line.length(), 2u);
  EXPECT_EQ(line.taken(), 3u);

  // The second line is the rest of the text, ended by the end of input.
  console::LineSource second = console::LineSource::from_text(text + 3, 2);
  second.finish();
  EXPECT_EQ(second.length(), 2u);
  EXPECT_FALSE(second.no_line());
  EXPECT_EQ(second.taken(), 2u);
}

}  // namespace
