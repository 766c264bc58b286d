/*
 * Judges a grid of turnable pieces whose value holds one bit per open side: bit 0 up, 1 right, 2
 * down, 3 left. Connects applies the item's rotation to those bits, and the neighbour test, the
 * path search and the debug view all build on it. OnItemChanged stores the verdict for the item's
 * cell and for the whole path, and AllCorrect reads these stored results.
 */
#include "hom/minigames/grids/hom_item_swap_gridset.h"

#include <cmath>
#include <vector>

#include "engine/dd/dd_man.h"
#include "hom/items/hom_item.h"

namespace hom {

namespace {

// A piece with one open side is an end of the path; 5, open up and down, is not.
bool IsSingleDirection(int32_t value) { return value == 1 || value == 2 || value == 4 || value == 8; }

} // namespace

int32_t HOMItemSwapGridset::QuarterTurns(float degrees)
{
    // Converting a NaN or infinity to an integer below would be undefined.
    if (!std::isfinite(degrees))
        return 0;
    // fmod keeps the sign, so -90 becomes 270 here and gives 3 turns.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f)
        wrapped += 360.0f;
    // An angle a hair short of a quarter (left by an animated turn) counts as it.
    const float quarters = wrapped / 90.0f;
    const float next = std::ceil(quarters);
    const int32_t turns = static_cast<int32_t>(next - quarters < 0.00001f ? next : std::floor(quarters));
    // An angle just short of 360 rounds up to 4 quarters, which is 0 turns again.
    return turns % 4;
}

bool HOMItemSwapGridset::Connects(const GridCell* cell, int32_t direction) const
{
    if (!cell)
        return false;
    const int32_t quarter = cell->item ? QuarterTurns(cell->item->rotation) : 0;
    // Turns the asked side back into the unrotated piece: value 1 at 90 degrees is open to the
    // left, as (3 + 1) % 4 is bit 0. The second modulo keeps a negative direction in range.
    const int32_t bit = ((direction + quarter) % 4 + 4) % 4;
    return (cell->value >> bit) & 1;
}

bool HOMItemSwapGridset::MeetsNeighbour(const GridCell* cell, int32_t direction) const
{
    // At the edge of the grid there is no neighbour, so an open side there is never met.
    return Connects(GetNeighbour(cell, direction), OppositeDirection(direction));
}

void HOMItemSwapGridset::OnItemChanged(HOMItem* item)
{
    GridCell* cell = FindCellOfItem(item);
    if (!cell)
        return;
    // A piece with no open side stays correct. Only this cell's flag is renewed; the neighbours
    // keep theirs.
    cell->correct = true;
    for (int32_t d = 0; d < 4; ++d)
        if (Connects(cell, d) && !MeetsNeighbour(cell, d)) {
            cell->correct = false;
            break;
        }
    if (!connectionTestOff)
        connected = IsConnected();
}

bool HOMItemSwapGridset::IsConnected() const
{
    bool reached = false;
    PathItems(&reached);
    return reached;
}

// Breadth first from the first end, sides tried up, right, down, left.
std::vector<HOMItem*> HOMItemSwapGridset::PathItems(bool* reached) const
{
    if (reached)
        *reached = false;
    std::vector<const GridCell*> ends;
    // The first two ends in cell order are the start and the stop; further ones are ignored.
    for (int32_t i = 0; cells && i < Width * Height && ends.size() < 2; ++i)
        if (cells[i].item && IsSingleDirection(cells[i].value))
            ends.push_back(&cells[i]);
    if (ends.size() < 2) {
        // Without a start and a stop there is nothing to join.
        if (reached)
            *reached = true;
        return {};
    }
    std::vector<bool> seen(static_cast<size_t>(Width) * Height, false);
    const auto index = [this](const GridCell* cell) { return static_cast<size_t>(cell - cells.get()); };
    std::vector<const GridCell*> visited{ends[0]};
    seen[index(ends[0])] = true;
    // The vector doubles as the queue and grows inside the loop, hence the index instead of an
    // iterator. Marking cells as seen when they are added lets each in once, so the search ends.
    for (size_t front = 0; front < visited.size(); ++front) {
        const GridCell* cell = visited[front];
        for (int32_t d = 0; d < 4; ++d) {
            const GridCell* next = GetNeighbour(cell, d);
            if (!next || seen[index(next)] || !Connects(cell, d) || !Connects(next, OppositeDirection(d)))
                continue;
            seen[index(next)] = true;
            visited.push_back(next);
            if (next != ends[1])
                continue;
            if (reached)
                *reached = true;
            // Holds what was visited up to the stop, side branches included, not just the shortest
            // way.
            std::vector<HOMItem*> out;
            for (const GridCell* on : visited)
                out.push_back(on->item);
            return out;
        }
    }
    return {};
}

bool HOMItemSwapGridset::AllCorrect() const
{
    // With allMustBeCorrect off the flags are not looked at and the connection alone decides.
    for (int32_t i = 0; allMustBeCorrect && cells && i < Width * Height; ++i)
        if (cells[i].item && !cells[i].correct)
            return false;
    return connected;
}

void HOMItemSwapGridset::SetCellSize(const math::Vec2& size)
{
    // The base goes first because the midpoints are computed from pitch. Their order is that of
    // the directions: a pitch of 0.1 by 0.2 puts side 1, right, at (0.1, 0.1).
    HOMMinigameEditableGrid::SetCellSize(size);
    edgeMidpoints = {math::Vec2(pitch.x * 0.5f, 0.0f), math::Vec2(pitch.x, pitch.y * 0.5f),
                     math::Vec2(pitch.x * 0.5f, pitch.y), math::Vec2(0.0f, pitch.y * 0.5f)};
}

void HOMItemSwapGridset::RenderDebug(const math::Vec2& offset, float scale)
{
    constexpr uint32_t kGreen = 0xFF00FF00u;
    constexpr uint32_t kOrange = 0xFFFF8000u;
    constexpr uint32_t kBlue = 0xFF0000FFu;
    constexpr float kRadius = 0.005f;
    dd::DdMan& dd = dd::DdMan::Instance();
    for (int32_t i = 0; cells && i < Width * Height; ++i) {
        const GridCell& cell = cells[i];
        math::Vec2 origin;
        if (!cell.item || !CellToPoint(origin, cell.column, cell.row))
            continue;
        for (int32_t d = 0; d < 4; ++d)
            if (Connects(&cell, d))
                dd.AddCircle2D((origin + edgeMidpoints[d] - offset) * scale, kRadius,
                               MeetsNeighbour(&cell, d) ? kGreen : kOrange);
        // The centre shows the stored flag while the sides are tested live, so they can differ
        // until OnItemChanged runs for the item.
        dd.AddCircle2D((origin + pitch * 0.5f - offset) * scale, kRadius, cell.correct ? kBlue : kOrange);
    }
}

} // namespace hom
