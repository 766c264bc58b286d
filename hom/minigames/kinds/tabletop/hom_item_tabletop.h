#pragma once
// The room item that shows a card table: it covers the whole screen, ticks
// and draws the table it owns, and remembers the tile under the pointer at
// each tick. Only a click over a tile hits it, so clicks beside the cards go
// on to the room. Main thread only.
#include <memory>

#include "hom/items/hom_item.h"

namespace tabletop {
class TableBase;
class TableTile;
} // namespace tabletop

namespace hom {

class HOMMinigameBase;

class HOMItemTabletop : public HOMItem {
public:
    HOMItemTabletop(HOMRoom* room, HOMMinigameBase* minigame, tabletop::TableBase* ownedTable);
    ~HOMItemTabletop() override;

    // The table, then the tile under the pointer, then the item itself.
    void Tick(float dt) override;
    void RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    // Over a tile, at the last tick.
    bool HitTest(const math::Vec2& point) override;
    bool UsesRectHitTest() override { return false; }
    bool CountsForRoomBounds() override { return false; }
    std::string GetKindName() const override { return "tabletop"; }

    HOMMinigameBase* owner;
    std::unique_ptr<tabletop::TableBase> table;
    tabletop::TableTile* hovered = nullptr;
};

} // namespace hom
