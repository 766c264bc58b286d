#pragma once
// Keeps a soft body's points from folding over their neighbours: each step
// a point is held at least two screen pixels (measured horizontally, on
// both axes) below the point above it and above the point below it, and
// right of its left neighbour and left of its right one. Missing neighbours
// (grid edges, empty cells) impose nothing.
#include <cstdint>
#include <vector>

#include "engine/vfx/softbody/soft_body_force.h"

namespace vfx {

// The soft body's points by column and row; a cell may be empty (null).
struct SoftbodyGrid {
    int32_t columns = 0;
    int32_t rows = 0;
    std::vector<SoftbodyPoint*> cells; // row by row, not owned

    // Null outside the grid and for an empty cell.
    SoftbodyPoint* At(int32_t column, int32_t row) const;
};

void KeepNeighbourSpacing(const SoftbodyGrid& grid, SoftbodyPoint& point);

} // namespace vfx
