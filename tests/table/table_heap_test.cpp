// A table allocates what its columns need once, and nothing per row: a
// table of ten rows and one of a hundred thousand make the same number of
// operator new calls, in every format. Output goes to /dev/null.
#include "allocation_count.h"
#include "table/table_run.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <memory>

namespace atmtable {
namespace {

// The allocations of checking and writing a whole table of `word`.
long allocations_for(Format format, Units units, const char* word) {
  Request request;
  request.format = format;
  request.units = units;
  for (std::size_t i = 0; i < ussa76::quantity_count; ++i)
    request.columns.push_back(ussa76::quantities()[i].quantity);
  request.values.push_back({word, parse_value(word)});
  EXPECT_EQ(request.values.back().range.status, ValueStatus::ok);

  const int fd = open("/dev/null", O_WRONLY | O_CLOEXEC);
  EXPECT_GE(fd, 0);
  const auto out = std::make_unique<Writer>(fd);  // before the count: its buffer is big
  const long before = test_support::allocation_count();
  EXPECT_FALSE(check_rows(request).found);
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
    Units units;
  };
  static const Case cases[] = {
      {"text", Format::text, Units::si}, {"csv", Format::csv, Units::si},
      {"tsv, US units", Format::tsv, Units::us}, {"json", Format::json, Units::si}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(allocations_for(c.format, c.units, "-5000:1000000:10"),
              allocations_for(c.format, c.units, "-5000:1000000:100000"));
  }
}

}  // namespace
}  // namespace atmtable
