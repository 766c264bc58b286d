#pragma once
// The program's answers to what a room item asks of the subsystems around
// it (hom_item_links.h). Each subsystem adds its answers here as it lands;
// until then an operation keeps the neutral answer of ItemServices.
#include "hom/items/hom_item_links.h"

namespace hom {

class HOMItemServices : public ItemServices {
public:
    // The room's glint over the item; the room's effects bound to the item,
    // or showing the effect, fade out.
    void StartSparkle(HOMItem* item) override;
    void StopSparkle(HOMItem* item, const std::string& effect) override;

    // The audio manager's sound of the record for the event.
    void PlayItemEvent(const ItemInfo* record, int32_t event, bool genericFallback) override;
    void PlaySound(const std::string& name) override;

    // The prerequisite table's check, without feedback.
    bool CheckPrerequisites(const HOMItem* item) override;
    bool CheckRecordPrerequisites(const ItemInfo* record) override;
    // The combination engine asked as a query.
    bool WouldCombine(const ItemInfo* carried, HOMItem* item) override;
    bool InventoryCombinesWith(HOMItem* item) override;

    ItemStateMachine* CreateState(HOMItem* item) override;
    // An empty or unknown name gives the default highlight.
    ItemHighlight* CreateHighlight(const std::string& name, HOMItem* item) override;
    // The current inventory's bar, rebuilt at once.
    void RefreshInventory() override;
    // Where a drag session draws the item it moves.
    math::Vec2 DragRenderOffset(const HOMItem* item) override;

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
