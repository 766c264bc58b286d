#pragma once
// The grid of connecting pieces. A cell's value is the set of directions
// its piece connects in when unrotated: 1 up, 2 right, 4 down, 8 left. The
// item's rotation in quarter turns shifts them: grid direction d uses the
// piece's bit for (d + quarter turns) mod 4 (an empty cell's value is
// taken unturned). A piece is correct when every
// side it connects on meets a neighbour connecting back; the grid is
// connected when a walk through connecting pieces joins the two ends (the
// first two pieces whose value is a single direction), and always when it
// has fewer than two ends.
#include <array>
#include <cstdint>
#include <vector>

#include "hom/minigames/grids/hom_minigame_item_gridset.h"

namespace hom {

class HOMItemSwapGridset : public HOMMinigameEditableGrid {
public:
    // The piece's correct flag, then (unless the test is off) the grid's
    // connected flag.
    void OnItemChanged(HOMItem* item) override;
    // False while a piece is wrong and every piece must be correct; else
    // whether the ends are joined.
    bool AllCorrect() const override;
    // A circle at each connecting side (green when met, orange when not)
    // and one at each piece's centre (blue when correct, orange when not).
    void RenderDebug(const math::Vec2& offset, float scale) override;
    // Also keeps the midpoints of a cell's four sides.
    void SetCellSize(const math::Vec2& size) override;
    virtual bool IsConnected() const;
    // The pieces a breadth-first walk from the first end entered until it
    // reached the second (both ends included); empty when it did not, or
    // when there are fewer than two ends. reached: whether the ends join.
    std::vector<HOMItem*> PathItems(bool* reached) const;
    // Whole quarter turns of an angle in degrees, 0 to 3.
    static int32_t QuarterTurns(float degrees);

    // Whether the cell's piece connects towards the grid direction.
    bool Connects(const GridCell* cell, int32_t direction) const;

    // The midpoints of a cell's sides (up, right, down, left) from its origin.
    std::array<math::Vec2, 4> edgeMidpoints{};
    bool connected = false;
    bool allMustBeCorrect = false;
    bool connectionTestOff = false;

private:
    // The neighbour towards the direction connects back.
    bool MeetsNeighbour(const GridCell* cell, int32_t direction) const;
};

} // namespace hom
