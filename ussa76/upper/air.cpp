// The fast upper atmosphere: cubic Hermite interpolation of the integrals
// between the tables' nodes, where both the integrals and their derivatives
// (the integrands) are known exactly, then the densities from them.
#include "ussa76/upper/air.h"

#include "ussa76/constants.h"
#include "ussa76/upper/tables.h"
#include "ussa76/upper/temperature.h"

namespace ussa76::detail::upper {

UpperAir upper_air(double z) noexcept {
  if (!(z >= upper_boundary && z <= max_altitude)) return unavailable_air;
  const UpperTables& tables = upper_tables();

  // The segment from the whole kilometre, the node from the segment's even
  // spacing. Both indices are clamped: 1000 km is the last segment's last
  // node, and z/1000 may round up onto a boundary for a z just below it.
  int km = static_cast<int>(z / metres_per_km - upper_boundary / metres_per_km);
  if (km > km_count - 1) km = km_count - 1;
  const NodeGrid& grid = node_grids.segment[segment_of_km.segment[km]];
  const double u = (z - grid.base) / grid.spacing;
  int k = static_cast<int>(u);
  if (k < 0) k = 0;
  if (k > grid.intervals - 1) k = grid.intervals - 1;
  const TableNode& a = tables.nodes[grid.first + k];
  const TableNode& b = tables.nodes[grid.first + k + 1];

  // Hermite basis on t in [0, 1], derivatives scaled by the spacing.
  const double t = u - k;
  const double h = grid.spacing;
  const double one_t = 1.0 - t;
  const double h00 = (1.0 + 2.0 * t) * (one_t * one_t);
  const double h10 = t * (one_t * one_t) * h;
  const double h01 = (t * t) * (3.0 - 2.0 * t);
  const double h11 = -(t * t) * one_t * h;
  Integrals y;
  for (int i = 0; i < integral_count; ++i)
    y.v[i] = h00 * a.y.v[i] + h10 * a.dy.v[i] + h01 * b.y.v[i] + h11 * b.dy.v[i];

  return upper_densities(z, upper_temperature(z).t, y, tables.top);
}

}  // namespace ussa76::detail::upper
