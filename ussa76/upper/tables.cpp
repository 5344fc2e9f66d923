// The fast path's tables: one integration from 86 km to 1000 km, kept at
// the nodes.
#include "ussa76/upper/tables.h"

#include "ussa76/upper/integration.h"
#include "ussa76/upper/temperature.h"

namespace ussa76::detail::upper {

UpperTables::UpperTables() noexcept : nodes{}, top{} {
  // The same steps as integrate_upper_air at step_scale 1: node to node,
  // each node a whole number of the segment's steps from its start.
  const double t11 = upper_temperature(z11).t;
  Integrals y{};
  for (int s = 0; s < segment_count; ++s) {
    const NodeGrid& grid = node_grids.segment[s];
    const double hi = segment_bounds[s + 1];
    const Regime regime = regime_at(grid.base + 0.5 * (hi - grid.base));
    double z = grid.base;
    for (int k = 0; k <= grid.intervals; ++k) {
      const double next = k == grid.intervals ? hi : grid.base + k * grid.spacing;
      integrate_between(y, z, next, 1.0, t11);
      z = next;
      nodes[grid.first + k] = TableNode{y, integrands(z, y, regime, t11)};
    }
    if (hi == z11) top = hydrogen_top(t11, y.v[hydrogen_g], y.v[hydrogen_f]);
  }
}

const UpperTables& upper_tables() noexcept {
  // Constructed in place in static storage on the first call; C++ makes
  // that initialisation thread-safe.
  static const UpperTables tables;
  return tables;
}

}  // namespace ussa76::detail::upper
