// A table allocates what its columns need once, and nothing per row: a
// table of ten rows and one of a hundred thousand make the same number of
// operator new calls, in every format and unit system, with every column
// and blank rows among them. Output goes to /dev/null.
#include "allocation_count.h"
#include "table/table_run.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <memory>

namespace atmtable {
namespace {

// The allocations of checking and writing a whole table of `word`.
long allocations_for(Format format, System system, const char* word) {
  Request request;
  request.format = format;
  request.system = system;
  // Every column there is, the airspeeds with a speed to show.
  for (std::size_t i = 0; i < column_kind_count; ++i)
    request.columns.push_back(default_column(column_kinds()[i], system));
  request.has_speed = true;
  request.speed = 100;
  request.outside = Outside::blank;
  request.values.push_back({word, parse_value(word), &airdata::si_unit(airdata::Dimension::length)});
  EXPECT_EQ(request.values.back().range.status, ValueStatus::ok);

  const int fd = open("/dev/null", O_WRONLY | O_CLOEXEC);
  EXPECT_GE(fd, 0);
  const auto out = std::make_unique<Writer>(fd);  // before the count: its buffer is big
  const long before = test_support::allocation_count();
  // Rows above 86 km have no airspeeds: blank rows, in the count as well.
  EXPECT_TRUE(check_rows(request).found);
  write_table(request, *out);
  const long made = test_support::allocation_count() - before;
  EXPECT_FALSE(out->failed());
  close(fd);
  return made;
}

TEST(TableHeap, NothingPerRow) {
  struct Case {
    const char* name;
    Format format;
    System system;
  };
  static const Case cases[] = {
      {"text", Format::text, System::si}, {"csv", Format::csv, System::si},
      {"tsv, US units", Format::tsv, System::us}, {"json", Format::json, System::aviation}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(allocations_for(c.format, c.system, "-5000:1000000:10"),
              allocations_for(c.format, c.system, "-5000:1000000:100000"));
  }
}

}  // namespace
}  // namespace atmtable
