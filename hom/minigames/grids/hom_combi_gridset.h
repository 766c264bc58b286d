#pragma once
// The grid of a combination lock of unique symbols: no symbol may repeat
// along a row or a column. The owner sets the correct flags and asks the
// uniqueness questions itself; the debug view shows them per cell.
#include "hom/minigames/grids/hom_minigame_item_gridset.h"

namespace hom {

class HOMCombiGridset : public HOMMinigameItemGridset {
public:
    // Every cell's box, yellow while its row and column are unique,
    // translucent red otherwise, labelled with its column and row.
    void RenderDebug(const math::Vec2& offset, float scale) override;
};

} // namespace hom
