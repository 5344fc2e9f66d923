// airdata's description of the functions the faces expose, as WebAssembly
// exports: the JavaScript face takes its functions' argument names, which
// arguments are optional or one of a group, and its results' names from
// here, so it accepts and refuses what the description says.
#include "airdata/airdata.h"

#include <cstddef>
#include <limits>

#define WEB_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

// The functions, then the day's (airdata::day_functions()) after them.
constexpr std::size_t all_functions = airdata::function_count + airdata::day_function_count;

const airdata::FunctionInfo* function(int i) noexcept {
  if (i < 0 || static_cast<std::size_t>(i) >= all_functions) return nullptr;
  const std::size_t k = static_cast<std::size_t>(i);
  return k < airdata::function_count ? &airdata::functions()[k]
                                     : &airdata::day_functions()[k - airdata::function_count];
}

const airdata::ArgumentInfo* argument(int i, int j) noexcept {
  const airdata::FunctionInfo* f = function(i);
  return f && j >= 0 && static_cast<std::size_t>(j) < f->argument_count ? &f->arguments[j]
                                                                        : nullptr;
}

const airdata::ResultInfo* result(int i, int k) noexcept {
  const airdata::FunctionInfo* f = function(i);
  return f && k >= 0 && static_cast<std::size_t>(k) < f->result_count ? &f->results[k] : nullptr;
}

constexpr double no_range = std::numeric_limits<double>::quiet_NaN();

}  // namespace

// Functions 0 to function_count() - 1 are airdata::functions(); the day's
// follow up to function_total().
WEB_EXPORT(function_count) int function_count() noexcept {
  return static_cast<int>(airdata::function_count);
}
WEB_EXPORT(function_total) int function_total() noexcept { return static_cast<int>(all_functions); }
WEB_EXPORT(function_name) const char* function_name(int i) noexcept {
  return function(i) ? function(i)->name : "";
}
WEB_EXPORT(function_description) const char* function_description(int i) noexcept {
  return function(i) ? function(i)->description : "";
}
WEB_EXPORT(function_argument_count) int function_argument_count(int i) noexcept {
  return function(i) ? static_cast<int>(function(i)->argument_count) : 0;
}
WEB_EXPORT(function_result_count) int function_result_count(int i) noexcept {
  return function(i) ? static_cast<int>(function(i)->result_count) : 0;
}

// Argument j of function i: its name, its dimension's code (-1 for a
// dimensionless one, a Mach number), its SI unit, its range, and its flags
// (1 optional, 2 one of a group of which exactly one is given).
WEB_EXPORT(argument_name) const char* argument_name(int i, int j) noexcept {
  return argument(i, j) ? argument(i, j)->name : "";
}
WEB_EXPORT(argument_dimension) int argument_dimension(int i, int j) noexcept {
  const airdata::ArgumentInfo* a = argument(i, j);
  return a && !a->dimensionless ? static_cast<int>(a->dimension) : -1;
}
WEB_EXPORT(argument_unit) const char* argument_unit(int i, int j) noexcept {
  return argument(i, j) ? argument(i, j)->unit : "";
}
WEB_EXPORT(argument_lowest) double argument_lowest(int i, int j) noexcept {
  return argument(i, j) ? argument(i, j)->lowest : no_range;
}
WEB_EXPORT(argument_highest) double argument_highest(int i, int j) noexcept {
  return argument(i, j) ? argument(i, j)->highest : no_range;
}
WEB_EXPORT(argument_flags) int argument_flags(int i, int j) noexcept {
  const airdata::ArgumentInfo* a = argument(i, j);
  return a ? (a->optional ? 1 : 0) | (a->one_of_group ? 2 : 0) : 0;
}

// Result k of function i: its name, dimension's code (-1 dimensionless) and SI unit.
WEB_EXPORT(result_name) const char* result_name(int i, int k) noexcept {
  return result(i, k) ? result(i, k)->name : "";
}
WEB_EXPORT(result_dimension) int result_dimension(int i, int k) noexcept {
  const airdata::ResultInfo* r = result(i, k);
  return r && !r->dimensionless ? static_cast<int>(r->dimension) : -1;
}
WEB_EXPORT(result_unit) const char* result_unit(int i, int k) noexcept {
  return result(i, k) ? result(i, k)->unit : "";
}
