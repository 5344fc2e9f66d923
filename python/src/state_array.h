// Array results: a library function run over a whole input array (and its
// temperature offsets) in one loop, with the GIL released, writing into
// output arrays allocated once before the loop starts.
#ifndef USSA76_PYTHON_STATE_ARRAY_H
#define USSA76_PYTHON_STATE_ARRAY_H

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <vector>

#include "parts.h"
#include "ussa76/ussa76.h"

namespace ussa76_python {

namespace py = pybind11;

// An input as the loop reads it: float64, C order. Arrays that already are
// that are used as they stand; anything else is converted once.
using InputArray = py::array_t<double, py::array::c_style | py::array::forcecast>;

// Every quantity of every element. `values` has shape
// (quantity_count, *input_shape), one contiguous block per quantity in
// Quantity order; `status` has the input's shape.
struct StateArray {
  py::array_t<double> values;
  py::array_t<std::int8_t> status;

  std::size_t size() const { return static_cast<std::size_t>(status.size()); }
};

// The State members of the quantities, in Quantity order.
struct Fields {
  double ussa76::State::*member[ussa76::quantity_count];
};
Fields state_fields() noexcept;

// Output arrays for `shape`, not yet filled.
StateArray allocate_like(const std::vector<py::ssize_t>& shape);
// Marks the arrays read-only: a result is the standard's values.
void freeze(StateArray& result);

// Elements are computed a block at a time into States in a buffer on the
// stack, then each quantity's values of the block are written out as one
// contiguous run: the 24 output arrays are filled in short sequential runs
// rather than with 24 scattered stores per element. 64 States are 12.8 kB,
// well within the first-level data cache of any current x86 or ARM core.
constexpr std::size_t block_size = 64;
static_assert(std::is_trivially_destructible_v<ussa76::State>, "States in raw storage");

// One quantity of the States block[0..n) into run[0..n), four at a time:
// the values lie a State apart and cannot be loaded together, so the
// loop's own counting would otherwise cost as much as the copying.
inline void copy_quantity(const ussa76::State* block, std::size_t n,
                          double ussa76::State::*member, double* run) noexcept {
  std::size_t j = 0;
  for (; j + 4 <= n; j += 4) {
    run[j] = block[j].*member;
    run[j + 1] = block[j + 1].*member;
    run[j + 2] = block[j + 2].*member;
    run[j + 3] = block[j + 3].*member;
  }
  for (; j < n; ++j) run[j] = block[j].*member;
}

// Runs `state_at(x, offset) -> ussa76::State` on every element of `input`
// with the element of `offset` at the same place; an `offset` of one
// element goes with every element. Up to `threads` threads (0: one per
// usable processor; see parts.h).
template <class StateAt>
StateArray evaluate(const InputArray& input, const InputArray& offset, StateAt state_at,
                    unsigned threads) {
  StateArray result =
      allocate_like(std::vector<py::ssize_t>(input.shape(), input.shape() + input.ndim()));
  const std::size_t count = result.size();
  if (offset.size() != 1 && static_cast<std::size_t>(offset.size()) != count) {
    throw py::value_error("offset: one value or one per element");
  }
  const double* in = input.data();
  const double* off = offset.data();
  const std::size_t off_step = offset.size() == 1 ? 0 : 1;
  double* out = result.values.mutable_data();
  std::int8_t* status = result.status.mutable_data();
  const Fields fields = state_fields();
  // Elements [begin, end): each part writes only its own elements.
  const auto part = [&](std::size_t begin, std::size_t end) noexcept {
    // Raw storage, so that each State is built in place by the call
    // (State is trivially destructible: nothing to destroy).
    alignas(ussa76::State) unsigned char storage[block_size * sizeof(ussa76::State)];
    for (std::size_t start = begin; start < end; start += block_size) {
      const std::size_t n = std::min(block_size, end - start);
      for (std::size_t j = 0; j < n; ++j) {
        const std::size_t i = start + j;
        new (storage + j * sizeof(ussa76::State))
            ussa76::State(state_at(in[i], off[i * off_step]));
      }
      const ussa76::State* block = std::launder(reinterpret_cast<const ussa76::State*>(storage));
      for (std::size_t j = 0; j < n; ++j) {
        status[start + j] = static_cast<std::int8_t>(block[j].status);
      }
      for (std::size_t q = 0; q < ussa76::quantity_count; ++q) {
        copy_quantity(block, n, fields.member[q], out + q * count + start);
      }
    }
  };
  {
    py::gil_scoped_release unlocked;
    run_in_parts(count, threads, part);
  }
  freeze(result);
  return result;
}

// The library's US customary view, element by element.
py::array_t<double> to_us_customary(const InputArray& values,
                                    const py::array_t<std::int8_t>& status, unsigned threads);

}  // namespace ussa76_python

#endif  // USSA76_PYTHON_STATE_ARRAY_H
