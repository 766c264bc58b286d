#pragma once
// The program's answers to what a room item asks of the subsystems around
// it (hom_item_links.h). Each subsystem adds its answers here as it lands;
// until then an operation keeps the neutral answer of ItemServices.
#include "hom/hom_item_links.h"

namespace hom {

class HOMItemServices : public ItemServices {
public:
    // Item states and highlights (CreateState, CreateHighlight), the item
    // sounds (PlayItemEvent), the prerequisite check (CheckPrerequisites,
    // CheckRecordPrerequisites), the combination engine and the carried
    // item (WouldCombine), the inventory (InventoryCombinesWith,
    // RefreshInventory), the room's sparkle effects (StartSparkle,
    // StopSparkle) and the drag sessions (DragRenderOffset) add their
    // answers when they are built.

    // The combinations of the record that switch the cursor.
    std::vector<ComboLink> CursorCombinations(const ItemInfo* record) override;
    // The interaction manager's item locks.
    bool InteractionBlocked(const HOMItem* item) override;
    // The active game state's current room and the rooms linked to it.
    HOMRoom* FindLoadedRoom(const std::string& name) override;
    // The active game state's zoom and scroll offset.
    bool GameStateView(float& zoom, math::Vec2& offset) override;
};

// Installs the program's item services for good and hands the item factory
// the save store's chapter progress; called once loading is done.
void InstallItemServices();

} // namespace hom
