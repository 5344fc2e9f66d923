// For tests that promise no heap allocation: the program's operator new is
// replaced by one that counts its calls, and this reads the count. Link the
// `allocation_count` object library to get it.
#ifndef TESTS_ALLOCATION_COUNT_H
#define TESTS_ALLOCATION_COUNT_H

namespace test_support {

// Calls of operator new so far, in every thread.
long allocation_count() noexcept;

}  // namespace test_support

#endif  // TESTS_ALLOCATION_COUNT_H
