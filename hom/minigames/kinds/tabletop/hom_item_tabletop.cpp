/*
 * Ties a card table to the room's item cycle: the tile found under the pointer in Tick decides
 * whether HitTest accepts a click.
 */
#include "hom/minigames/kinds/tabletop/hom_item_tabletop.h"

#include "engine/input/mouse.h"
#include "hom/tabletop/table_base.h"

namespace hom {

HOMItemTabletop::HOMItemTabletop(HOMRoom* itemRoom, HOMMinigameBase* minigame, tabletop::TableBase* ownedTable)
    : HOMItem(itemRoom), owner(minigame), table(ownedTable)
{
    // Made afresh by its minigame each time: the profile keeps nothing of it.
    RecordChanges = false;
    RestoreFromSave = false;
}

// Defined here, where TableBase is a complete type, as unique_ptr needs to delete it.
HOMItemTabletop::~HOMItemTabletop() = default;

void HOMItemTabletop::Tick(float dt)
{
    // Cleared first, so no tile from an earlier tick stays hovered.
    hovered = nullptr;
    if (table) {
        table->Tick(dt);
        // Looked up after the table's tick, which may move or remove tiles.
        hovered = table->TileAtPoint(input::Mouse::Instance().GetCursorPos(0));
    }
    HOMItem::Tick(dt);
}

void HOMItemTabletop::RenderBody(const math::Vec2& /*topLeft*/, const math::Vec2& /*offset*/, float /*scale*/)
{
    if (!table)
        return;
    table->Render(false);
    table->RefreshTiles();
}

bool HOMItemTabletop::HitTest(const math::Vec2& point) { return hovered && HOMItem::HitTest(point); }

} // namespace hom
