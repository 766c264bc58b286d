// The edge trace: the shape is sampled into a grid of cells, then its
// boundary is walked cell by cell from a start cell in the middle row.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/math/object_edges.h"
#include "engine/math/screen_metrics.h"
#include "engine/util/log.h"

namespace math {

namespace {

// Neighbour offsets (dc, dr) in the two ring orders; rows grow downwards.
const ObjectEdge::Cell kClockwise[8] = {{1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}};
const ObjectEdge::Cell kCounterClockwise[8] = {{1, 1},  {1, 0},   {1, -1}, {0, -1},
                                               {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}};

// The grid is a temporary of one byte per cell; this keeps it at 16 MB.
constexpr int64_t kMaxGridCells = int64_t(1) << 24;

int RingIndex(const ObjectEdge::Cell ring[8], const ObjectEdge::Cell& offset)
{
    for (int i = 0; i < 8; ++i)
        if (ring[i].col == offset.col && ring[i].row == offset.row)
            return i;
    return 0;
}

} // namespace

Vec2 ObjectEdge::PushOut(const Vec2& point, const Vec2& centre, float off)
{
    const Vec2 d = point - centre;
    const float length = std::sqrt(Dot(d, d));
    if (off == 0.0f || !(length > 0.0f))
        return point;
    return centre + d / length * (length + off);
}

bool ObjectEdge::NextBoundaryCell(const std::vector<uint8_t>& grid, int cols, int rows, const Cell& current,
                                  const Cell* previous, Cell& next)
{
    auto inside = [&](const Cell& offset) {
        const int col = current.col + offset.col;
        const int row = current.row + offset.row;
        return col >= 0 && col < cols && row >= 0 && row < rows && grid[size_t(row) * size_t(cols) + size_t(col)];
    };

    int at;
    bool outsideSeen;
    if (!previous) {
        // First pass, clockwise from (1, -1): past the inside neighbours to
        // the first outside one after them.
        int i = 0;  // (1, -1)
        bool insideSeen = false;
        for (int step = 0; step < 8; ++step) {
            i = (i + 1) % 8;
            if (inside(kClockwise[i]))
                insideSeen = true;
            else if (insideSeen)
                break;
        }
        at = RingIndex(kCounterClockwise, kClockwise[i]);
        outsideSeen = true;
    } else {
        at = RingIndex(kCounterClockwise, Cell{previous->col - current.col, previous->row - current.row});
        outsideSeen = false;
    }

    // Counter-clockwise: the first inside neighbour after an outside one.
    for (int step = 0; step < 8; ++step) {
        at = (at + 1) % 8;
        const Cell& offset = kCounterClockwise[at];
        if (!inside(offset)) {
            outsideSeen = true;
        } else if (outsideSeen) {
            next = Cell{current.col + offset.col, current.row + offset.row};
            return true;
        }
    }
    return false;
}

void ObjectEdge::BuildEdgeTrace(const ObjectEdgeBase& source, float granularity, float offset)
{
    const Steps steps = GridSteps(granularity, offset);
    const Vec2 origin = source.GetOrigin();
    const Vec2 size = source.GetSize();
    const int cols = static_cast<int>(std::ceil(size.x / steps.x));
    const int rows = static_cast<int>(std::ceil(size.y / steps.y));
    if (cols <= 0 || rows <= 0)
        return;
    if (int64_t(cols) * int64_t(rows) > kMaxGridCells) {
        LOG_MSG(util::MSG_ERROR, "object_edges") << "Edge trace grid too large: " << cols << " x " << rows;
        return;
    }

    // The middle row first, then the rows below it, wrapping to the top; the
    // first inside cell in that order starts the trace.
    std::vector<uint8_t> grid(size_t(cols) * size_t(rows), 0);
    bool started = false;
    Cell start{0, 0};
    for (int i = 0; i < rows; ++i) {
        const int row = (rows / 2 + i) % rows;
        for (int col = 0; col < cols; ++col) {
            const bool in = source.Contains(
                origin + Vec2(static_cast<float>(col) * steps.x, static_cast<float>(row) * steps.y));
            grid[size_t(row) * size_t(cols) + size_t(col)] = in ? 1 : 0;
            if (in && !started) {
                started = true;
                start = Cell{col, row};
            }
        }
    }
    if (!started)
        return;

    const Vec2 centre = size * 0.5f;
    const float off = steps.offX;
    auto addCell = [&](const Cell& cell) {
        const Vec2 p(static_cast<float>(cell.col) * steps.x, static_cast<float>(cell.row) * steps.y);
        AddPoint(PushOut(p, centre, off));
    };

    addCell(start);
    const size_t maxPoints = size_t(8) * size_t(cols + rows);
    Cell current = start;
    Cell previous{0, 0};
    bool hasPrevious = false;
    int nearStart = 0;
    Cell next{0, 0};
    while (NextBoundaryCell(grid, cols, rows, current, hasPrevious ? &previous : nullptr, next)) {
        const size_t n = points_.size();
        if (n > 4) {
            // Two cells in a row close to the start: the loop is closed.
            if (std::abs(next.col - start.col) + std::abs(next.row - start.row) < 3) {
                if (++nearStart >= 2)
                    break;
            } else {
                nearStart = 0;
            }
            // A shape the walk cannot circle still ends.
            if (n > maxPoints)
                break;
        }
        addCell(next);
        previous = current;
        hasPrevious = true;
        current = next;
    }
}

} // namespace math
