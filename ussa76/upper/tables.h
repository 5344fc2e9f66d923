// The fast upper atmosphere's tables: the standard's integration run once,
// its state and the state's derivative (the integrands) kept at evenly
// spaced nodes in each of the integration's segments, for cubic Hermite
// interpolation. Made on first use, immutable after. Internal to the library.
#ifndef USSA76_UPPER_TABLES_H
#define USSA76_UPPER_TABLES_H

#include "ussa76/upper/constants.h"
#include "ussa76/upper/integrands.h"

namespace ussa76::detail::upper {

// Node spacing of each integration segment, m: the standard's step, except
// in 110..115 km, where its 5 m step is needed by the integration (K(Z)'s
// essential singularity) but not by the interpolation, whose error there
// stays below 1e-12 at 50 m.
constexpr double node_spacing[segment_count] = {
    50.0, 50.0, 50.0, 50.0, 50.0, 50.0, 50.0, 50.0, 250.0, 250.0};

// Where each segment's nodes are: its base, their spacing, the index of its
// first node and its number of intervals. Each segment has its own nodes, so
// a boundary where an integrand jumps (100, 110, 150, 500 km) has one node on
// each side.
struct NodeGrid {
  double base;     // m
  double spacing;  // m
  int first;       // index of the segment's first node
  int intervals;   // nodes - 1
};
struct NodeGrids {
  NodeGrid segment[segment_count];
  int node_count;
};
constexpr NodeGrids make_node_grids() {
  NodeGrids grids{};
  int first = 0;
  for (int s = 0; s < segment_count; ++s) {
    const double length = segment_bounds[s + 1] - segment_bounds[s];
    const int intervals = static_cast<int>(length / node_spacing[s]);
    grids.segment[s] = NodeGrid{segment_bounds[s], node_spacing[s], first, intervals};
    first += intervals + 1;
  }
  grids.node_count = first;
  return grids;
}
constexpr NodeGrids node_grids = make_node_grids();
constexpr int node_count = node_grids.node_count;

constexpr bool nodes_fit_the_steps() {
  for (int s = 0; s < segment_count; ++s) {
    const NodeGrid& g = node_grids.segment[s];
    if (g.base + g.intervals * g.spacing != segment_bounds[s + 1]) return false;
    const double steps_per_node = g.spacing / segment_steps[s];
    if (steps_per_node != static_cast<int>(steps_per_node)) return false;
  }
  return true;
}
static_assert(nodes_fit_the_steps(),
              "every node lies on an integration step and every segment ends on a node");
static_assert(node_count == 4690, "the tables' size, 14 doubles a node");

// The segment of each whole kilometre from 86 km, so that a call finds its
// segment with one look-up: every boundary lies on a whole kilometre.
constexpr int km_count = static_cast<int>((max_altitude - upper_boundary) / metres_per_km);

struct SegmentOfKm {
  unsigned char segment[km_count];
};
constexpr SegmentOfKm make_segment_of_km() {
  SegmentOfKm table{};
  int s = 0;
  for (int k = 0; k < km_count; ++k) {
    const double z = upper_boundary + k * metres_per_km;
    while (z >= segment_bounds[s + 1]) ++s;
    table.segment[k] = static_cast<unsigned char>(s);
  }
  return table;
}
constexpr SegmentOfKm segment_of_km = make_segment_of_km();

struct TableNode {
  Integrals y;   // the state at the node
  Integrals dy;  // its derivative there, in the segment's formulas
};

struct UpperTables {
  UpperTables() noexcept;  // runs the integration, 86 km to 1000 km
  TableNode nodes[node_count];
  HydrogenTop top;
};

// The tables, made on the first call (thread-safe) and never changed.
const UpperTables& upper_tables() noexcept;

}  // namespace ussa76::detail::upper

#endif  // USSA76_UPPER_TABLES_H
