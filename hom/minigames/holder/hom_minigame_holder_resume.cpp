// A minigame through a stop of the game: the parent room's note that opens
// it again at the room's next entry, and the record of its state that every
// save takes, so that quitting, closing the window or a crash in the middle
// of a minigame leaves it as the player took it, to be played on.
#include "hom/minigames/holder/hom_minigame_holder.h"

#include "hom/items/engine_kinds/engine_kind_links.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/save_pace.h"
#include "hom/sys_opt/save_level.h"
#include "hom/tables/minigames/minigame_data.h"
#include "hom/transitions/hom_item_transition_manager.h"

namespace hom {

namespace {

// The save level from which a change of what the room brings back asks
// for a save of its own, as the end of a minigame does.
constexpr int32_t kReopenSaveLevel = 3;

// Characters that the saved delayed actions use as separators.
bool FitsDelayedText(const std::string& name) { return name.find_first_of("@{}") == std::string::npos; }

} // namespace

std::string HOMMinigameHolder::ReopenText() const
{
    return data ? "START_MINIGAME[" + data->Name + "]" : std::string();
}

void HOMMinigameHolder::NoteReopen()
{
    // A replay opens completed minigames, which the game itself never
    // opens again; the room walk never writes into a player's save.
    if (!data || !parentRoom || openCompleted || RoomTestLoadsNoAssets || !FitsDelayedText(data->Name))
        return;
    parentRoom->resumeActions = ReopenText();
    // Into the save store at once: while the minigame's own room is the
    // active one, the live state that a save records is that room's.
    parentRoom->SaveDelayedActions();
    if (GetSaveLevel() >= kReopenSaveLevel)
        RequestProgressSave();
}

void HOMMinigameHolder::ForgetReopen()
{
    // A minigame that another one opened in its place has noted itself already.
    if (!parentRoom || !data || parentRoom->resumeActions != ReopenText())
        return;
    parentRoom->resumeActions.clear();
    parentRoom->SaveDelayedActions();
}

bool HOMMinigameHolder::AtRest() const
{
    return minigame && !minigame->IsBusy() && !HOMItemTransitionManager::Get().IsBusy();
}

void HOMMinigameHolder::RecordOpenMinigames()
{
    if (RoomTestLoadsNoAssets)
        return;
    for (HOMMinigameBase* open : HOMMinigameEventHub::Get().Stack()) {
        HOMMinigameHolder* holder = open ? open->holder : nullptr;
        if (!holder || holder->minigame != open || !holder->started || holder->finished || !holder->data)
            continue;
        // Mid-move, a piece stands between two places, and a find is on its
        // way into the bar: the record waits for the minigame to be still.
        if (!holder->AtRest()) {
            holder->recordPending_ = true;
            continue;
        }
        open->SaveState(holder->data);
    }
}

} // namespace hom
