// Every column atmtable can show: the standard's 24 quantities, and what the
// table adds from them (the ratios to sea level, the layer, the density
// altitude, the airspeeds). A column's dimension, when the units table has
// it, lets it be shown in any unit of that dimension.
#ifndef TABLE_COLUMNS_H
#define TABLE_COLUMNS_H

#include "airdata/airdata.h"
#include "ussa76/ussa76.h"

#include <cstddef>
#include <string_view>

namespace atmtable {

// What the table adds to the standard's own quantities.
enum class Extra : unsigned char { theta, delta, sigma, layer, DA, CAS, EAS, TAS, Mach, qc, q, IA, TA };
constexpr std::size_t extra_count = 13;

struct ColumnKind {
  const char* name;         // as -q takes it and the header shows it
  const char* description;  // for the manual and --help
  bool standard;            // one of the standard's quantities, `quantity`
  ussa76::Quantity quantity;
  Extra extra;              // otherwise
  bool has_dimension;       // the units table has its dimension
  airdata::Dimension dimension;
  bool geopotential;        // an altitude in geopotential units (m', ft')
  bool text;                // a word, not a number (the layer)
};

// The standard's quantities in their order, then the extras in theirs.
constexpr std::size_t column_kind_count = ussa76::quantity_count + extra_count;
const ColumnKind* column_kinds() noexcept;
// The kind named `name` (case-sensitive), or nullptr.
const ColumnKind* find_column(std::string_view name) noexcept;
const ColumnKind& standard_column(ussa76::Quantity q) noexcept;
const ColumnKind& extra_column(Extra e) noexcept;

// The standard's sea-level density, rho0 = p0·M0/(R*·T0), kg/m^3: the
// denominator of sigma. (Its printed 1.225 is this rounded.)
constexpr double sea_level_density = 101325.0 * 28.9644 / (8314.32 * 288.15);

// The name of the standard's layer at a State below 1000 km: its seven
// layers linear in geopotential altitude to 86 km, and the four segments of
// its upper atmosphere above.
const char* layer_name(const ussa76::State& state) noexcept;

}  // namespace atmtable

#endif  // TABLE_COLUMNS_H
