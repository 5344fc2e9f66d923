/*
 * Drives a read Request to its output and exit status. run_request is the entry: under
 * Outside::error check_rows computes rows without writing, and its first problem is worded by
 * describe and ends the run before the Writer is touched. Otherwise write_table computes the rows,
 * formats them through TableFormat and returns how many were refused, and finish_output turns the
 * Writer's status into the exit status. Both passes get their numbers from value_at and
 * compute_row, so a row is judged in the check as it is in the table.
 */
#include "table/table_run.h"

#include "table/charconv.h"
#include "table/request_reading.h"
#include "table/table_format.h"
#include "table/words.h"

#include <cstring>

namespace atmtable {

namespace {

// The rows of a range that need looking at. With nothing shared but the
// altitude the standard refuses a value only for being outside an interval
// (-5..1000 km, or the pressures and densities the standard takes there,
// in any unit and kind), and every row of a range lies between its first
// and its last, so those two decide.
std::uint64_t check_stride(const Request& request, const ValueRange& range) noexcept {
  const bool every_row = request.offset != 0 || request.has_oat || request.has_speed;
  // A range of one row must not reach the subtraction below: a stride of 0 would keep the loop in
  // check_rows on the same row for ever.
  if (every_row || range.rows < 2) return 1;
  // The stride lands on the first and last index only: with 5 rows it is 4, so the loop visits 0
  // and 4 and stops at 8.
  return range.rows - 1;
}

}  // namespace

RowProblem check_rows(const Request& request) noexcept {
  RowProblem problem;
  // One Row serves the whole loop, since compute_row sets its status and input anew each time.
  Row row;
  for (std::size_t w = 0; w < request.values.size(); ++w) {
    const ValueWord& word = request.values[w];
    const std::uint64_t stride = check_stride(request, word.range);
    for (std::uint64_t i = 0; i < word.range.rows; i += stride) {
      const double value = value_at(word.range, i);
      compute_row(request, word, value, row);
      if (row.status != RowStatus::ok) {
        problem.found = true;
        problem.word = w;
        problem.value = value;
        problem.status = row.status;
        problem.standard_status = row.status_detail;
        problem.air_status = row.air_status;
        problem.failed = row.failed;
        return problem;
      }
    }
  }
  return problem;
}

std::uint64_t write_table(const Request& request, Writer& out) {
  const TableFormat format(request);
  format.write_header(out);
  std::uint64_t outside = 0;
  Row row;
  for (const ValueWord& word : request.values) {
    // The Writer is asked before each row, so a long range ends soon after a write fails; the
    // count returned then covers only the rows reached.
    for (std::uint64_t i = 0; i < word.range.rows && !out.failed(); ++i) {
      compute_row(request, word, value_at(word.range, i), row);
      if (row.status == RowStatus::ok) {
        format.write_row(row, word, out);
        continue;
      }
      ++outside;
      // A refused row has lost its state and extras but keeps `input`, from which the blank row
      // still shows its VALUE. Under skip the row is only counted.
      if (request.outside == Outside::blank) format.write_blank_row(row, word, out);
    }
  }
  out.flush();
  return outside;
}

std::string describe(const Request& request, const RowProblem& problem) {
  const ValueWord& value = request.values[problem.word];
  std::string what = "VALUE " + quote(value.word);
  // A range's word does not show which row failed, so the number reached is added; a single VALUE
  // is its own number.
  if (value.range.rows > 1) what += " reaches " + shortest_text(problem.value) + ", which";
  char sentence[airdata::max_message_size];
  if (problem.status == RowStatus::relations) {
    airdata::message(problem.air_status, sentence, sizeof sentence);
    switch (problem.failed) {
      case Extra::DA:
        return what + " has no density altitude (DA): the air there is denser or thinner than "
               "the standard's anywhere from -5 to 86 km; allowed: air the standard's densities "
               "reach";
      case Extra::IA:
        return what + " has no indicated altitude (IA) at --qnh; allowed: " + sentence;
      case Extra::TA:
        return what + " has no true altitude (TA) on the day at --qnh and --elevation; "
               "allowed: " + sentence;
      // The airspeeds (CAS) and the dew point (theta) have no sentence of their own and take the
      // general one below.
      default:
        break;
    }
    return what + " is outside what the air-data relations take; allowed: " + sentence;
  }
  // Here the temperature shift is refused, not the altitude, so the message names the option
  // behind it: --oat when given, since compute_row then derives the offset from it.
  if (problem.standard_status == ussa76::Status::invalid_offset) {
    const std::string offset =
        request.has_oat ? "--oat" : "--offset " + shortest_text(request.offset);
    ussa76::message(problem.standard_status, sentence, sizeof sentence);
    return what + " cannot take " + offset + "; allowed: " + sentence;
  }
  if (request.day != nullptr && problem.standard_status == ussa76::Status::out_of_range) {
    return what + " is outside the day, which reaches from " +
           shortest_text(request.day->bottom()) + " to " + shortest_text(request.day->top()) +
           " m' geopotential; allowed: altitudes and pressures within it";
  }
  return what + " is outside the standard; allowed: " + allowed_values(request, value);
}

int finish_output(Writer& out, const char* what, Say say) {
  // Flushed before the status is read, so that a failure on the last buffered bytes counts too.
  out.flush();
  switch (out.status()) {
    case WriteStatus::ok:
    case WriteStatus::reader_gone:
      return exit_ok;
    case WriteStatus::failed:
      break;
  }
  say(std::string("cannot write ") + what + ": " + std::strerror(out.error_number()));
  return exit_failure;
}

int run_request(const Request& request, Writer& out, Say say) {
  if (request.outside == Outside::error) {
    const RowProblem problem = check_rows(request);
    if (problem.found) {
      say(describe(request, problem));
      return exit_failure;
    }
  }
  const std::uint64_t outside = write_table(request, out);
  const int status = finish_output(out, "the table", say);
  // Left-out rows leave no trace in the table, so the count is told; blank
  // rows show themselves.
  if (request.outside == Outside::skip && outside > 0 && status == exit_ok && !out.failed())
    say(std::to_string(outside) + (outside == 1 ? " row was" : " rows were") +
        " outside the standard and left out");
  return status;
}

}  // namespace atmtable
