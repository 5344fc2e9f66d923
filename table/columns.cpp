/*
 * Builds one constant table of column kinds from the library's quantity records and the rows of
 * extras below, and answers lookups by name, quantity or extra with pointers and references into
 * it. Position is the key: a standard quantity is looked up at its enum value, an extra at
 * quantity_count plus its own. Naming a layer is separate and uses only the two altitudes of a
 * State.
 */
#include "table/columns.h"

#include <array>

namespace atmtable {

namespace {

using airdata::Dimension;
using ussa76::Quantity;

constexpr Dimension none = Dimension::length;  // unused where has_dimension is false

struct StandardDimension {
  bool has;
  Dimension dimension;
  bool geopotential;
};

// The standard's quantities the units table can show in any unit.
constexpr StandardDimension dimension_of(Quantity q) {
  // A quantity that reaches the default has no dimension to convert by; the one returned with it
  // is a filler and must not be read.
  switch (q) {
    case Quantity::Z:
    case Quantity::Hp:
    case Quantity::L:
      return {true, Dimension::length, false};
    case Quantity::H:
      return {true, Dimension::length, true};
    case Quantity::T:
    case Quantity::TM:
      return {true, Dimension::temperature, false};
    case Quantity::p:
      return {true, Dimension::pressure, false};
    case Quantity::rho:
      return {true, Dimension::density, false};
    case Quantity::V:
    case Quantity::a:
      return {true, Dimension::speed, false};
    default:
      return {false, none, false};
  }
}

struct ExtraRow {
  const char* name;
  const char* description;
  bool has_dimension;
  Dimension dimension;
  bool geopotential;
  bool text;
};

// The rows must keep the order of Extra, because make_kinds casts a row's index to its Extra;
// swapping two rows would give each name the other's code.
constexpr ExtraRow extra_rows[extra_count] = {
    {"theta", "temperature ratio T/T0", false, none, false, false},
    {"delta", "pressure ratio p/p0", false, none, false, false},
    {"sigma", "density ratio rho/rho0", false, none, false, false},
    {"layer", "the standard's layer, by name", false, none, false, true},
    {"DA", "density altitude (geopotential)", true, Dimension::length, true, false},
    {"CAS", "calibrated airspeed", true, Dimension::speed, false, false},
    {"EAS", "equivalent airspeed", true, Dimension::speed, false, false},
    {"TAS", "true airspeed", true, Dimension::speed, false, false},
    {"Mach", "Mach number", false, none, false, false},
    {"qc", "impact pressure", true, Dimension::pressure, false, false},
    {"q", "dynamic pressure", true, Dimension::pressure, false, false},
    {"IA", "indicated altitude: what an altimeter set to --qnh reads", true, Dimension::length,
     true, false},
    {"TA", "true altitude on the day of an indicated altitude, the altimeter set to --qnh at "
           "--elevation", true, Dimension::length, true, false},
};

std::array<ColumnKind, column_kind_count> make_kinds() {
  std::array<ColumnKind, column_kind_count> kinds{};
  for (std::size_t i = 0; i < ussa76::quantity_count; ++i) {
    const ussa76::QuantityInfo& info = ussa76::quantities()[i];
    const StandardDimension d = dimension_of(info.quantity);
    // Extra::theta only fills the field: with standard true, the quantity identifies the column.
    // The extras below carry Quantity::Z in the same way.
    kinds[i] = {info.short_name, info.description, true, info.quantity, Extra::theta,
                d.has, d.dimension, d.geopotential, false};
  }
  for (std::size_t e = 0; e < extra_count; ++e) {
    const ExtraRow& r = extra_rows[e];
    kinds[ussa76::quantity_count + e] = {r.name, r.description, false, Quantity::Z,
                                         static_cast<Extra>(e), r.has_dimension, r.dimension,
                                         r.geopotential, r.text};
  }
  return kinds;
}

const std::array<ColumnKind, column_kind_count> kinds = make_kinds();

// The lower atmosphere's layers by their geopotential bases (m'), and the
// upper atmosphere's segments by their geometric bases (m).
struct Layer {
  double base;
  const char* name;
};
constexpr Layer lower_layers[] = {
    {-1e300, "troposphere"},       {11000.0, "tropopause"},
    {20000.0, "lower stratosphere"}, {32000.0, "upper stratosphere"},
    {47000.0, "stratopause"},      {51000.0, "lower mesosphere"},
    {71000.0, "upper mesosphere"},
};
constexpr double upper_atmosphere_base = 86000.0;  // m, geometric
constexpr Layer upper_layers[] = {
    {86000.0, "mesopause"},           // isothermal
    {91000.0, "lower thermosphere"},  // elliptical temperature
    {110000.0, "thermosphere"},       // linear temperature
    {120000.0, "upper thermosphere"},  // exponential approach to 1000 K
};

// The last base reached wins, so the bases must rise and each belongs to the layer it opens: 11000
// is the tropopause, 10999 still the troposphere. A NaN compares false throughout and gets the
// first name.
template <std::size_t N>
const char* name_at(const Layer (&layers)[N], double altitude) {
  const char* name = layers[0].name;
  for (const Layer& l : layers)
    if (altitude >= l.base) name = l.name;
  return name;
}

}  // namespace

const ColumnKind* column_kinds() noexcept { return kinds.data(); }

const ColumnKind* find_column(std::string_view name) noexcept {
  for (const ColumnKind& k : kinds)
    if (name == k.name) return &k;
  return nullptr;
}

const ColumnKind& standard_column(ussa76::Quantity q) noexcept {
  return kinds[static_cast<std::size_t>(ussa76::info(q).quantity)];
}

const ColumnKind& extra_column(Extra e) noexcept {
  // The remainder keeps the index inside the extras whatever value is cast to Extra: 13 wraps
  // round to theta instead of reading past the table.
  return kinds[ussa76::quantity_count + static_cast<std::size_t>(e) % extra_count];
}

const char* layer_name(const ussa76::State& state) noexcept {
  // The choice is made on geometric altitude, since the upper bases are geometric and the lower
  // ones geopotential. Exactly 86000 m is already in the upper table, as the mesopause.
  if (state.geometric_altitude >= upper_atmosphere_base)
    return name_at(upper_layers, state.geometric_altitude);
  return name_at(lower_layers, state.geopotential_altitude);
}

}  // namespace atmtable
