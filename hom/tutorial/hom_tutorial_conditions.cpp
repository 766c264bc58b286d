/*
 * Supplies the tests and the one action that tutorial records can name, and loads the panels that
 * message steps use. Each test takes the record's text and reads the game's current state when it
 * is asked, so no result is kept between calls. The two tests that care about flying items share
 * WaitsForTransition, and the two minigame tests share TopMinigameRow. RegisterTutorialKinds ties
 * the functions to their keys and needs the UI manager and the file system ready, because it loads
 * panels as well.
 */
#include "hom/tutorial/hom_tutorial_conditions.h"

#include <string>

#include "engine/tutorial/tutorial_conditions.h"
#include "engine/tutorial/tutorial_data.h"
#include "engine/tutorial/tutorial_event.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/vfs/vfs.h"
#include "hom/actions/hom_action_complexlogic.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/overlays/minigame/hom_minigame_holder_links.h"
#include "hom/overlays/minigame/hom_minigame_overlay.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/save/hom_game_rms.h"
#include "hom/tables/minigames/minigame_data.h"
#include "hom/transitions/hom_item_transition_manager.h"
#include "hom/tutorial/hom_tutorial_messages.h"

namespace hom {

namespace {

// Base names only: "tutorial" becomes "ui/tutorial.ui" in RegisterTutorialKinds.
constexpr const char* kPanels[] = {"tutorial", "tutorial_over"};

// Null when the cache has no active room for the active state, so callers that use the room
// directly check it first.
HOMRoom* ActiveRoom() { return HOMRoomCache::Get().GetActiveRoom(HOMGameState::GetActive()); }

// An item flies to its place and the step does not pause the game for it.
bool WaitsForTransition(tutorial::TutorialEvent* step)
{
    // A missing step or record counts as one that does not pause the game, so the test waits for
    // the flight.
    const tutorial::TutorialInfo* record = step ? step->GetInfo() : nullptr;
    return HOMItemTransitionManager::Get().IsBusy() && !(record && record->PauseGame);
}

// Walks from overlay to holder to minigame to its row and gives null as soon as one link is
// absent.
const MinigameInfo* TopMinigameRow()
{
    HOMMinigameOverlay* overlay = FindMinigameOverlay(static_cast<HOMRoom*>(nullptr));
    HOMMinigameHolder* holder = overlay ? overlay->MinigameHolder() : nullptr;
    return holder && holder->minigame ? holder->minigame->data : nullptr;
}

bool KeywordHolds(const std::string& data, tutorial::TutorialEvent*)
{
    HOMGameRMS* store = HOMGameRMS::Get();
    return store && store->TestKeywords(data, false, nullptr);
}

bool InventoryHolds(const std::string& data, tutorial::TutorialEvent* step)
{
    // HasCurrent has to pass before Current() is used below. During a flight the answer is false
    // even if the bag already lists the item.
    if (WaitsForTransition(step) || !HOMInventory::HasCurrent())
        return false;
    return HOMInventory::Current().HasItem(data, false, false);
}

bool RoomItemGone(const std::string& data, tutorial::TutorialEvent* step)
{
    HOMRoom* room = ActiveRoom();
    if (!room || WaitsForTransition(step))
        return false;
    const HOMItem* item = room->FindItem(data, false, nullptr);
    // An item the room cannot find counts as gone, just like a killed or hidden one, so a name
    // that matches nothing holds at once.
    if (!item || item->Killed || !item->IsVisible())
        return true;
    const math::Vec2 topLeft = item->GetPos(true);
    const math::Vec2 bottomRight = topLeft + item->size;
    // True only when the item's box lies wholly outside the unit screen; touching an edge counts
    // as outside. An item at x 0.75 with width 0.5 spans 0.75 to 1.25 and is still on screen,
    // while one at x 1.0 is gone.
    return bottomRight.x <= 0.0f || bottomRight.y <= 0.0f || topLeft.x >= 1.0f || topLeft.y >= 1.0f;
}

bool RoomIs(const std::string& data, tutorial::TutorialEvent*)
{
    HOMRoom* room = ActiveRoom();
    return room && util::EqualsNoCase(room->GetName(), data);
}

bool MinigameIs(const std::string& data, tutorial::TutorialEvent*)
{
    const MinigameInfo* row = TopMinigameRow();
    return row && util::EqualsNoCase(row->Name, data);
}

bool MinigameTypeIs(const std::string& data, tutorial::TutorialEvent*)
{
    const MinigameInfo* row = TopMinigameRow();
    return row && util::EqualsNoCase(row->Type, data);
}

bool LogicHolds(const std::string& data, tutorial::TutorialEvent*)
{
    // The room is handed on unchecked, so Evaluate gets null while no room is active.
    return HOMActionComplexLogic::Evaluate(data, ActiveRoom());
}

void RunRoomActions(const std::string& data, const std::string& target, tutorial::TutorialEvent*)
{
    HOMRoom* room = ActiveRoom();
    // Without an active room in the cache, the actions fall back to the room the state holds as
    // current; with neither, nothing runs.
    if (!room) {
        HOMGameState* state = HOMGameState::GetActive();
        room = state ? state->currentRoom : nullptr;
    }
    if (!room)
        return;
    if (target.empty()) {
        room->RunNamedActions(data, nullptr);
        return;
    }
    // A target that is not in the room is skipped silently; the room's own list is not run in its
    // place.
    if (HOMItem* item = room->FindItem(target, false, nullptr))
        item->RunAction(data);
}

} // namespace

void RegisterTutorialKinds()
{
    tutorial::TutorialConditionTester& conditions = tutorial::TutorialConditionTester::Get();
    // The last argument, false, keeps an entry that already holds the key, so a game's own test
    // registered earlier wins.
    conditions.Register("keyword", &KeywordHolds, false);
    conditions.Register("inventory", &InventoryHolds, false);
    conditions.Register("roomitem", &RoomItemGone, false);
    conditions.Register("room", &RoomIs, false);
    conditions.Register("minigame", &MinigameIs, false);
    conditions.Register("minigame_type", &MinigameTypeIs, false);
    conditions.Register("logic", &LogicHolds, false);
    tutorial::TutorialActionHandler::Get().Register("action", &RunRoomActions, false);
    RegisterTutorialMessageKinds();
    for (const char* name : kPanels) {
        const std::string file = std::string("ui/") + name + ".ui";
        // Only the message steps show these panels: a game without them
        // runs its tutorials without messages.
        if (!vfs::VFS::Instance().Exists(file)) {
            LOG_MSG(util::MSG_WARNING, "hom_tutorial") << "No tutorial panel " << file << ": tutorial messages cannot show";
            continue;
        }
        // Hidden straight after loading, so the panel stays off the screen until a message step
        // shows it.
        if (ui::UIWidget* panel = ui::UIManager::Get().LoadPanel(file))
            panel->SetVisible(false);
    }
}

} // namespace hom
