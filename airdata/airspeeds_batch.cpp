// The airspeeds over arrays. Each chunk of elements goes through two
// passes: the first finds each element's pressure and temperature and the
// status of the inputs checked before them (the static pressure's, or the
// altitude's and the offset's with the standard's air there); the second,
// one loop without branches, checks the temperature and the speed and
// computes the outputs asked for into the caller's columns; where every
// input of the chunk passes its checks (as they mostly do, and one quick
// loop tells), a form of it without the checks. Every choice of
// the single call (which speed is given, the pitot relation's branch, sea
// level's pressure, a failing element) is a select there, each branch's
// operations the single call's in its order (pitot_forms.h,
// airspeed_forms.h), so every element has the single call's bits.
//
// The second loop is to vectorise in every build that compiles this file,
// whatever its -O level: GCC's vectoriser with its full cost model, square
// roots without errno (the roots are the same IEEE roots), and selects that
// assume no floating-point trap is enabled (none is).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("tree-vectorize", "vect-cost-model=dynamic", "no-math-errno", \
                     "no-trapping-math")
#endif

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#include "airdata/airdata.h"
#include "airdata/airspeed_forms.h"
#include "airdata/pitot_forms.h"
#include "airdata/standard.h"
#include "ussa76/ussa76.h"

// AVX-512 (x86-64-v4, eight doubles a vector) or AVX2 where the processor
// has it, chosen when the program starts (an ifunc, by the processor's
// features); the default build otherwise. None fuses a multiply and an
// add: the build keeps -ffp-contract=off, so each gives the same bits.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__ELF__)
#define AIRDATA_BATCH_CLONES \
  __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#else
#define AIRDATA_BATCH_CLONES
#endif

namespace airdata {
namespace {

using namespace detail;

constexpr std::size_t chunk = 128;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// A status's code in the loops: 16 bits (see evaluate).
using Code = std::int16_t;

constexpr Code code(Status s) { return static_cast<Code>(s); }

std::uint64_t bits_of(double x) noexcept {
  std::uint64_t u;
  std::memcpy(&u, &x, sizeof u);
  return u;
}
double from_bits(std::uint64_t u) noexcept {
  double x;
  std::memcpy(&x, &u, sizeof x);
  return x;
}

// a where `first`, else b, by their bits: GCC would otherwise move the work
// of the one not taken into a branch, which its vectoriser refuses.
AIRDATA_FORM double choose(bool first, double a, double b) noexcept {
  const std::uint64_t mask = std::uint64_t{0} - static_cast<std::uint64_t>(first);
  return from_bits((bits_of(a) & mask) | (bits_of(b) & ~mask));
}
AIRDATA_FORM Code choose(bool first, Code a, Code b) noexcept {
  const int mask = -static_cast<int>(first);
  return static_cast<Code>((a & mask) | (b & ~mask));
}

// The first failing status of a, then b.
AIRDATA_FORM Code first_failing(Code a, Code b) noexcept {
  return choose(a != 0, a, b);
}

// detail::check_temperature's and check_speed's statuses, as selects.
AIRDATA_FORM Code temperature_status(double t) noexcept {
  Code s = choose(!((t >= min_temperature) & (t <= max_temperature)),
                          code(Status::out_of_range), code(Status::ok));
  s = choose(!(t > 0.0), code(Status::invalid_input), s);
  return choose(t != t, code(Status::not_a_number), s);
}
AIRDATA_FORM Code speed_status(double v) noexcept {
  Code s = choose(v == std::numeric_limits<double>::infinity(),
                          code(Status::out_of_range), code(Status::ok));
  s = choose(v < 0.0, code(Status::invalid_input), s);
  return choose(v != v, code(Status::not_a_number), s);
}

// detail::check_pressure's status, as selects, with the range's ends
// (read from memory once, before the loop).
AIRDATA_FORM Code pressure_status(double pascals, double lowest, double highest) noexcept {
  Code s = choose(!((pascals >= lowest) & (pascals <= highest)),
                          code(Status::out_of_range), code(Status::ok));
  s = choose(!(pascals > 0.0), code(Status::invalid_input), s);
  return choose(pascals != pascals, code(Status::not_a_number), s);
}

// Which branches of the pitot relation a loop computes: both, each chosen
// by a select, or only the subsonic one (the same bits wherever it is the
// one chosen), counting the elements that needed the other.
enum Branches { both_branches = 0, subsonic_only = 1 };

// detail::impact_ratio and mach_of_impact_ratio.
template <Branches branches>
AIRDATA_FORM double impact_ratio_of(double mach, std::uint64_t& beyond) noexcept {
  if constexpr (branches == subsonic_only) {
    beyond += !(mach <= 1.0);
    return subsonic_ratio(mach);
  }
  return choose(mach <= 1.0, subsonic_ratio(mach), supersonic_ratio(mach));
}
template <Branches branches>
AIRDATA_FORM double mach_of(const StartTable& below, const StartTable& above, double ratio,
                            std::uint64_t& beyond) noexcept {
  if constexpr (branches == subsonic_only) {
    beyond += !(ratio <= sonic_impact_ratio);
    return subsonic_mach(below, ratio);
  }
  return choose(ratio <= sonic_impact_ratio, subsonic_mach(below, ratio),
                supersonic_mach(above, ratio));
}

// How much of the airspeeds a loop computes: Mach, TAS and the dynamic
// pressure always; EAS when asked; the impact pressure, and the CAS too.
enum Level { level_speeds = 0, level_impact = 1, level_calibrated = 2 };

// The status of the inputs checked before the loop: a Status, or this
// where the loop checks the static pressure itself.
constexpr Code check_pressure_here = -1;

// Whether every element of a chunk passes the checks of its inputs (the
// statuses above all ok): the same comparisons, counted, without the
// selects that say which failed. A loop over a chunk that passes needs no
// checks of its own, and such chunks are the common case. The pressure is
// checked also where it was found before the loop (prior ok): stricter
// than needed, never wrong.
AIRDATA_BATCH_CLONES bool inputs_pass(const double* __restrict v, const double* __restrict p,
                                      const double* __restrict t,
                                      const Code* __restrict prior, std::size_t m,
                                      double lowest, double highest) noexcept {
  std::uint64_t failing = 0;
  for (std::size_t i = 0; i < m; ++i) {
    const double pressure = p[i];
    const double temperature = t[i];
    const double speed = v[i];
    failing += (prior[i] != check_pressure_here) & (prior[i] != code(Status::ok));
    failing += !(pressure > 0.0);
    failing += !(pressure >= lowest);
    failing += !(pressure <= highest);
    failing += !(temperature > 0.0);
    failing += !(temperature >= min_temperature);
    failing += !(temperature <= max_temperature);
    failing += !(speed >= 0.0);
    failing += speed == std::numeric_limits<double>::infinity();
  }
  return failing == 0;
}

// Whether a loop checks its elements' inputs, or is given a chunk whose
// inputs all pass (inputs_pass).
enum Inputs { inputs_checked_here = 0, inputs_passed = 1 };

// The chunk's second pass: element i of the speeds v, pressures p and
// temperatures t, whose inputs checked before have status prior[i] (with p
// and t unused where that is not ok), into the columns (each a caller's or
// scratch) and its status code into codes[i]; with inputs_passed, every
// input is known to pass its checks. Returns how many elements needed a
// branch the loop left out (their outputs are then to be computed again
// with both). The vectoriser takes as many elements an iteration as a
// vector holds of the loop's narrowest values: a byte (a Status) would be
// 64 with AVX-512, whose doubles fill eight registers each and spill; 64
// bits leave too little independent work around the divisions and square
// roots. Codes of 16 bits (32 elements with AVX-512, 16 with AVX2)
// measured fastest with either; the statuses are narrowed to bytes after.
template <Speed given, bool with_eas, Level level, Branches branches, Inputs inputs>
AIRDATA_FORM std::uint64_t evaluate(
    const double* __restrict v, const double* __restrict p, const double* __restrict t,
    const Code* __restrict prior, std::size_t m, const StartTable& below,
    const StartTable& above, const Range& r, double a0, double* __restrict cas_out,
    double* __restrict eas_out, double* __restrict tas_out, double* __restrict mach_out,
    double* __restrict impact_out, double* __restrict dynamic_out,
    Code* __restrict codes) noexcept {
  std::uint64_t beyond = 0;
  const double lowest = r.min_pressure;
  const double highest = r.max_pressure;
  for (std::size_t i = 0; i < m; ++i) {
    const double speed_in = v[i];
    Code s = 0;
    double speed = speed_in;
    double pressure = p[i];
    double temperature = t[i];
    if constexpr (inputs == inputs_checked_here) {
      s = prior[i];
      s = choose(s == check_pressure_here, pressure_status(p[i], lowest, highest), s);
      s = first_failing(s, temperature_status(t[i]));
      s = first_failing(s, speed_status(speed_in));
      // Harmless inputs where an input failed, replaced by NaN below.
      const bool checked = s == 0;
      speed = choose(checked, speed_in, 0.0);
      pressure = choose(checked, p[i], p0);
      temperature = choose(checked, t[i], T0);
    }
    // evaluate() of airspeeds.cpp.
    const double a = speed_of_sound(temperature);
    const double pressure_ratio = pressure / p0;
    const bool at_sea_level_pressure = pressure == p0;
    double found = speed;  // Speed::mach
    double calibrated_impact = 0.0;
    bool refused = false;
    if constexpr (given == Speed::cas) {
      const double calibrated_mach = speed / a0;
      calibrated_impact = p0 * impact_ratio_of<branches>(calibrated_mach, beyond);
      const double ratio = calibrated_impact / pressure;
      const bool bounded = ratio <= impact_ratio_guard;
      refused = !at_sea_level_pressure && !bounded;
      found = choose(at_sea_level_pressure, calibrated_mach,
                     mach_of<branches>(below, above, choose(bounded, ratio, 0.0), beyond));
    } else if constexpr (given == Speed::eas) {
      found = speed / (a0 * std::sqrt(pressure_ratio));
    } else if constexpr (given == Speed::tas) {
      found = speed / a;
    }
    double mach = found;
    if constexpr (given == Speed::mach) {
      refused = !(found <= max_mach);
    } else {
      refused = refused || !(found <= max_mach_with_margin);
      mach = choose(found <= max_mach, found, max_mach);
    }
    s = first_failing(s, choose(refused, code(Status::out_of_range), code(Status::ok)));
    const bool ok = s == 0;
    mach = choose(ok, mach, 0.0);  // a number every formula below takes
    codes[i] = s;
    mach_out[i] = choose(ok, mach, nan);
    tas_out[i] = choose(ok, given == Speed::tas ? speed : mach * a, nan);
    if constexpr (with_eas) {
      eas_out[i] =
          choose(ok, given == Speed::eas ? speed : mach * a0 * std::sqrt(pressure_ratio), nan);
    }
    dynamic_out[i] = choose(ok, half_gamma * pressure * mach * mach, nan);
    if constexpr (level >= level_impact) {
      const double impact_pressure = given == Speed::cas
                                         ? calibrated_impact
                                         : pressure * impact_ratio_of<branches>(mach, beyond);
      impact_out[i] = choose(ok, impact_pressure, nan);
      if constexpr (level >= level_calibrated) {
        double cas = speed;
        if constexpr (given != Speed::cas) {
          cas = choose(at_sea_level_pressure, a0 * mach,
                       a0 * mach_of<branches>(below, above, impact_pressure / p0, beyond));
        }
        cas_out[i] = choose(ok, cas, nan);
      }
    }
  }
  return beyond;
}

#define AIRDATA_LOOP_PARAMETERS                                                             \
  const double *v, const double *p, const double *t, const Code *prior, std::size_t m,      \
      const StartTable &below, const StartTable &above, const Range &r, double a0,          \
      double *cas, double *eas, double *tas, double *mach, double *impact, double *dynamic, \
      Code *codes
#define AIRDATA_LOOP_ARGUMENTS \
  v, p, t, prior, m, below, above, r, a0, cas, eas, tas, mach, impact, dynamic, codes

using Loop = std::uint64_t (*)(AIRDATA_LOOP_PARAMETERS) noexcept;

// One function per variant, each cloned for the processor (target_clones
// takes functions, not templates); only the variants that differ, so that
// the file compiles in reasonable time. Each comes as `name`, checking its
// inputs, and `name_passed`, for chunks whose inputs pass.
#define AIRDATA_LOOP(name, given, with_eas, level, branches)                                    \
  AIRDATA_BATCH_CLONES std::uint64_t name(AIRDATA_LOOP_PARAMETERS) noexcept {                   \
    return evaluate<Speed::given, with_eas, level, branches, inputs_checked_here>(              \
        AIRDATA_LOOP_ARGUMENTS);                                                                \
  }                                                                                             \
  AIRDATA_BATCH_CLONES std::uint64_t name##_passed(AIRDATA_LOOP_PARAMETERS) noexcept {          \
    return evaluate<Speed::given, with_eas, level, branches, inputs_passed>(                    \
        AIRDATA_LOOP_ARGUMENTS);                                                                \
  }
// CAS given: its pitot relation always; the impact pressure (and the CAS,
// the speed given) when asked, with EAS then too.
AIRDATA_LOOP(cas_speeds_both, cas, false, level_speeds, both_branches)
AIRDATA_LOOP(cas_speeds_subsonic, cas, false, level_speeds, subsonic_only)
AIRDATA_LOOP(cas_eas_both, cas, true, level_calibrated, both_branches)
AIRDATA_LOOP(cas_eas_subsonic, cas, true, level_calibrated, subsonic_only)
// Another speed given: no pitot relation, so no branches, unless the
// impact pressure or the CAS is asked; EAS then always (it is cheap beside
// them).
#define AIRDATA_LOOPS(given)                                                          \
  AIRDATA_LOOP(given##_speeds, given, false, level_speeds, subsonic_only)             \
  AIRDATA_LOOP(given##_speeds_eas, given, true, level_speeds, subsonic_only)          \
  AIRDATA_LOOP(given##_impact_both, given, true, level_impact, both_branches)         \
  AIRDATA_LOOP(given##_impact_subsonic, given, true, level_impact, subsonic_only)     \
  AIRDATA_LOOP(given##_calibrated_both, given, true, level_calibrated, both_branches) \
  AIRDATA_LOOP(given##_calibrated_subsonic, given, true, level_calibrated, subsonic_only)
AIRDATA_LOOPS(eas)
AIRDATA_LOOPS(tas)
AIRDATA_LOOPS(mach)
#undef AIRDATA_LOOPS
#undef AIRDATA_LOOP

// The loops of a variant: by Inputs, with both branches and with the
// subsonic one.
struct Loops {
  Loop both[2];
  Loop subsonic[2];
};
#define AIRDATA_PAIR(both, subsonic) \
  {                                  \
    {both, both##_passed}, {         \
      subsonic, subsonic##_passed    \
    }                                \
  }

// By given speed and what is asked: the speeds alone, with EAS, with the
// impact pressure, with the CAS.
enum Asked { asked_speeds = 0, asked_eas = 1, asked_impact = 2, asked_calibrated = 3 };
#define AIRDATA_ROW(given)                                                           \
  {                                                                                  \
    AIRDATA_PAIR(given##_speeds, given##_speeds),                                    \
        AIRDATA_PAIR(given##_speeds_eas, given##_speeds_eas),                        \
        AIRDATA_PAIR(given##_impact_both, given##_impact_subsonic),                  \
        AIRDATA_PAIR(given##_calibrated_both, given##_calibrated_subsonic)           \
  }
constexpr Loops loops[4][4] = {
    {AIRDATA_PAIR(cas_speeds_both, cas_speeds_subsonic),
     AIRDATA_PAIR(cas_eas_both, cas_eas_subsonic),
     AIRDATA_PAIR(cas_eas_both, cas_eas_subsonic), AIRDATA_PAIR(cas_eas_both, cas_eas_subsonic)},
    AIRDATA_ROW(eas),
    AIRDATA_ROW(tas),
    AIRDATA_ROW(mach)};
#undef AIRDATA_ROW
#undef AIRDATA_PAIR

bool asked(const AirspeedColumns& out, Output o) noexcept {
  return out.output[static_cast<std::size_t>(o)] != nullptr;
}

Loops loops_for(Speed given, const AirspeedColumns& out) noexcept {
  const Asked what = asked(out, Output::cas)               ? asked_calibrated
                     : asked(out, Output::impact_pressure) ? asked_impact
                     : asked(out, Output::eas)             ? asked_eas
                                                           : asked_speeds;
  return loops[static_cast<std::size_t>(given)][what];
}

// Every element invalid_input with every output NaN: a `given` outside Speed.
void refuse_all(std::size_t n, const AirspeedColumns& out) noexcept {
  for (std::size_t i = 0; i < n; ++i) {
    if (out.status != nullptr) out.status[i] = Status::invalid_input;
    for (double* column : out.output) {
      if (column != nullptr) column[i] = nan;
    }
  }
}

// The loop's status codes as Statuses.
AIRDATA_BATCH_CLONES void narrow(const Code* __restrict codes, std::size_t m,
                                 Status* __restrict status) noexcept {
  for (std::size_t i = 0; i < m; ++i) status[i] = static_cast<Status>(codes[i]);
}

// The chunks of n elements: first(start, m, &p, &t, p_chunk, t_chunk,
// prior) gives the chunk's pressures and temperatures (its own in p_chunk
// and t_chunk, or the caller's) and the status of what it checked; then the
// loop. Where flight is subsonic throughout a chunk (as it mostly is) the
// loop without the supersonic branch serves; a chunk that needs that
// branch is computed again with both.
template <typename First>
void run(Speed given, const double* speed, std::size_t n, const AirspeedColumns& out,
         First first) noexcept {
  if (static_cast<unsigned char>(given) > 3) {
    refuse_all(n, out);
    return;
  }
  const Loops loop = loops_for(given, out);
  const StartTable& below = subsonic_table();
  const StartTable& above = supersonic_table();
  const Range& r = range();
  const double a0 = speed_of_sound(T0);
  double scratch[output_count][chunk];
  Code codes[chunk];
  double p_chunk[chunk];
  double t_chunk[chunk];
  Code prior[chunk];
  std::size_t miss = 0;  // chunks to wait after the last miss
  std::size_t wait = 0;  // chunks still to wait
  for (std::size_t start = 0; start < n; start += chunk) {
    const std::size_t m = n - start < chunk ? n - start : chunk;
    const double* p = p_chunk;
    const double* t = t_chunk;
    first(start, m, &p, &t, p_chunk, t_chunk, prior);
    double* column[output_count];
    for (std::size_t k = 0; k < output_count; ++k) {
      column[k] = out.output[k] != nullptr ? out.output[k] + start : scratch[k];
    }
    const std::size_t passed =
        inputs_pass(speed + start, p, t, prior, m, r.min_pressure, r.max_pressure);
    const auto with = [&](Loop l) noexcept {
      return l(speed + start, p, t, prior, m, below, above, r, a0, column[0], column[1],
               column[2], column[3], column[4], column[5], codes);
    };
    if (wait == 0 && with(loop.subsonic[passed]) == 0) {
      miss = 0;
    } else {
      with(loop.both[passed]);
      // Where chunks keep mixing subsonic and supersonic flight, the
      // subsonic loop is tried again after 1, 2, 4, ... up to 16 chunks.
      if (wait == 0) {
        miss = miss == 0 ? 1 : (miss < 16 ? 2 * miss : 16);
        wait = miss;
      }
      --wait;
    }
    if (out.status != nullptr) narrow(codes, m, out.status + start);
  }
}

}  // namespace

void airspeeds(Speed given, const double* speed, const double* static_pressure,
               const double* temperature, std::size_t n, const AirspeedColumns& out) noexcept {
  run(given, speed, n, out,
      [&](std::size_t start, std::size_t m, const double** p, const double** t, double*,
          double*, Code* prior) noexcept {
        *p = static_pressure + start;
        *t = temperature + start;
        for (std::size_t i = 0; i < m; ++i) prior[i] = check_pressure_here;
      });
}

void airspeeds_at_pressure_altitude(Speed given, const double* speed,
                                    const double* pressure_altitude,
                                    const double* temperature_offset, std::size_t n,
                                    const AirspeedColumns& out) noexcept {
  run(given, speed, n, out,
      [&](std::size_t start, std::size_t m, const double**, const double**, double* p,
          double* t, Code* prior) noexcept {
        for (std::size_t i = 0; i < m; ++i) {
          const double h = pressure_altitude[start + i];
          const double offset = temperature_offset[start + i];
          Status s = check_altitude(h);
          if (s == Status::ok && std::isnan(offset)) s = Status::not_a_number;
          if (s == Status::ok && !(std::fabs(offset) <= ussa76::max_temperature_offset)) {
            s = Status::invalid_input;
          }
          prior[i] = code(s);
          p[i] = t[i] = 0.0;
          if (s != Status::ok) continue;
          const StandardAir air = standard_air(h);
          p[i] = air.pressure;
          t[i] = air.temperature + offset;
        }
      });
}

void airspeeds_at_geometric(Speed given, const double* speed, const double* geometric_altitude,
                            const double* temperature_offset, std::size_t n,
                            const AirspeedColumns& out) noexcept {
  run(given, speed, n, out,
      [&](std::size_t start, std::size_t m, const double**, const double**, double* p,
          double* t, Code* prior) noexcept {
        const double* z = geometric_altitude + start;
        const double* offset = temperature_offset + start;
        // On a standard day (every offset +0) the chunk's states come from
        // ussa76's call over arrays, which gives at_geometric(z)'s bits, and
        // at_geometric(z) is at_geometric(z, 0.0).
        bool standard_day = true;
        for (std::size_t i = 0; i < m; ++i) standard_day &= bits_of(offset[i]) == 0;
        ussa76::Status state_status[chunk];
        if (standard_day) {
          ussa76::Columns c;
          c.status = state_status;
          c.quantity[static_cast<std::size_t>(ussa76::Quantity::p)] = p;
          c.quantity[static_cast<std::size_t>(ussa76::Quantity::TM)] = t;
          ussa76::at_geometric(z, m, c);
        }
        for (std::size_t i = 0; i < m; ++i) {
          Status s = Status::ok;
          if (std::isnan(z[i])) {
            s = Status::not_a_number;
          } else if (!(z[i] >= ussa76::min_altitude && z[i] < lower_top)) {
            s = Status::out_of_range;
          } else if (std::isnan(offset[i])) {
            s = Status::not_a_number;
          }
          if (s == Status::ok && !standard_day) {
            const ussa76::State state = ussa76::at_geometric(z[i], offset[i]);
            state_status[i] = state.status;
            p[i] = state.pressure;
            t[i] = state.molecular_temperature;
          }
          if (s == Status::ok && state_status[i] != ussa76::Status::ok) s = Status::invalid_input;
          if (s != Status::ok) p[i] = t[i] = 0.0;
          prior[i] = code(s);
        }
      });
}

}  // namespace airdata
