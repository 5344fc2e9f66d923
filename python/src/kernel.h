// One shape for every function the package runs over arrays, ussa76's and
// airdata's alike: a Kernel reads `inputs` doubles per element and writes
// `outputs` doubles and a status. The runner (runner.h) loops any of them the
// same way; each kernel says only how a run of elements is computed.
#ifndef USSA76_PYTHON_KERNEL_H
#define USSA76_PYTHON_KERNEL_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>

#include "ussa76/ussa76.h"

namespace ussa76_python {

// The most inputs and outputs of one kernel: ussa76's 24 quantities out,
// the airspeeds' speed, altitude or pressure, and temperature or offset in.
constexpr std::size_t max_inputs = 3;
constexpr std::size_t max_outputs = ussa76::quantity_count;

// Where a run of elements reads and writes: input a of element i is
// in[a][i * step[a]] (a step of 0 reuses one value for every element),
// output k of element i is out[k][i], its status status[i]. An output whose
// out[k] is nullptr was not asked for and is not written.
struct Lanes {
  const double* in[max_inputs];
  std::size_t step[max_inputs];
  double* out[max_outputs];
  std::int8_t* status;
};

// The statuses go straight into the result's int8 column: a Status is one
// signed byte, its code (numpy's buffer is raw storage, read back as bytes).
// ussa76's and airdata's statuses alike.
template <typename Status>
Status* status_column(const Lanes& lanes, std::size_t start) noexcept {
  static_assert(std::is_same_v<std::underlying_type_t<Status>, std::int8_t>,
                "a Status is stored as the result's int8 status");
  return reinterpret_cast<Status*>(lanes.status + start);
}

struct InputKind;  // inputs.h

struct Kernel {
  const char* name;  // the package's name for it, unique: "at_geometric", "airspeeds_cas"
  std::size_t inputs;
  std::size_t outputs;
  // Elements [begin, end) of `lanes`; must not throw.
  void (*part)(const Lanes& lanes, std::size_t begin, std::size_t end) noexcept;
  // How the first input is named and bounded, for messages; nullptr where
  // the messages name every input alike (air data).
  const InputKind* input_kind;
};

// The package's kernels, each table ending at a kernel whose name is nullptr.
extern const Kernel ussa76_kernels[];
extern const Kernel airdata_kernels[];

// A kernel of a function giving one ussa76::State from (input, offset).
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

// The State members of the quantities, in Quantity order.
struct Fields {
  double ussa76::State::*member[ussa76::quantity_count];
};
const Fields& state_fields() noexcept;

template <ussa76::State (*state_at)(double, double) noexcept>
void state_part(const Lanes& lanes, std::size_t begin, std::size_t end) noexcept {
  const double* in = lanes.in[0];
  const double* off = lanes.in[1];
  const std::size_t in_step = lanes.step[0];
  const std::size_t off_step = lanes.step[1];
  const Fields& fields = state_fields();
  // Raw storage, so that each State is built in place by the call (State
  // is trivially destructible: nothing to destroy).
  alignas(ussa76::State) unsigned char storage[block_size * sizeof(ussa76::State)];
  for (std::size_t start = begin; start < end; start += block_size) {
    const std::size_t n = std::min(block_size, end - start);
    for (std::size_t j = 0; j < n; ++j) {
      const std::size_t i = start + j;
      new (storage + j * sizeof(ussa76::State))
          ussa76::State(state_at(in[i * in_step], off[i * off_step]));
    }
    const ussa76::State* block = std::launder(reinterpret_cast<const ussa76::State*>(storage));
    for (std::size_t j = 0; j < n; ++j) {
      lanes.status[start + j] = static_cast<std::int8_t>(block[j].status);
    }
    for (std::size_t q = 0; q < ussa76::quantity_count; ++q) {
      if (lanes.out[q] == nullptr) continue;
      copy_quantity(block, n, fields.member[q], lanes.out[q] + start);
    }
  }
}

// A kernel of a function of one element: element(in, out) reads in[0..inputs)
// and writes out[0..outputs), returning the element's status.
template <std::size_t inputs, std::size_t outputs, auto element>
void element_part(const Lanes& lanes, std::size_t begin, std::size_t end) noexcept {
  double in[inputs];
  double out[outputs];
  for (std::size_t i = begin; i < end; ++i) {
    for (std::size_t a = 0; a < inputs; ++a) in[a] = lanes.in[a][i * lanes.step[a]];
    lanes.status[i] = static_cast<std::int8_t>(element(in, out));
    for (std::size_t k = 0; k < outputs; ++k) {
      if (lanes.out[k] != nullptr) lanes.out[k][i] = out[k];
    }
  }
}

}  // namespace ussa76_python

#endif  // USSA76_PYTHON_KERNEL_H
