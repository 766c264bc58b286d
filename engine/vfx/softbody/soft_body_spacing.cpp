/*
 * Clamps one point at a time against its four direct neighbours in the grid, moving only that
 * point.
 */
#include "engine/vfx/softbody/soft_body_spacing.h"

#include <algorithm>

#include "engine/math/screen_metrics.h"

namespace vfx {

SoftbodyPoint* SoftbodyGrid::At(int32_t column, int32_t row) const
{
    if (column < 0 || row < 0 || column >= columns || row >= rows)
        return nullptr;
    // With 4 columns, column 1 of row 2 is cell 9.
    const size_t index = static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column);
    return index < cells.size() ? cells[index] : nullptr;
}

void KeepNeighbourSpacing(const SoftbodyGrid& grid, SoftbodyPoint& point)
{
    const float s = 2.0f * math::GetScreenMetrics().invWidth;
    if (const SoftbodyPoint* above = grid.At(point.column, point.row - 1))
        point.y = std::max(point.y, above->y + s);
    // The later clamp wins when the gap is too narrow for both: with s 0.002, above at 0.500 and
    // below at 0.501, y is first raised to 0.502, then lowered to 0.499.
    if (const SoftbodyPoint* below = grid.At(point.column, point.row + 1))
        point.y = std::min(point.y, below->y - s);
    if (const SoftbodyPoint* left = grid.At(point.column - 1, point.row))
        point.x = std::max(point.x, left->x + s);
    if (const SoftbodyPoint* right = grid.At(point.column + 1, point.row))
        point.x = std::min(point.x, right->x - s);
}

} // namespace vfx
