// What the game's room shows on the play screen: its messages and hover
// texts on the HUD's message line, the names of the inventory's items on
// its item tip, and the flight of a found journal page.
#include "engine/util/log.h"
#include "game/hud/wyr_game_ui.h"
#include "game/rooms/wyr_room.h"
#include "hom/drag/hom_drag_item.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/journal/hom_journal.h"
#include "hom/tables/items/item_data.h"
#include "hom/transitions/hom_item_transition.h"
#include "hom/transitions/hom_item_transition_manager.h"

namespace {

// The play screen looks at its journal button again once its bar is still.
void RequestJournalRefresh()
{
    if (WyrGameUI* hud = WyrGameUI::Get())
        hud->RequestJournalRefresh();
}

void RefreshJournalButton(hom::HOMItemTransition* /*transition*/, void* /*user*/) { RequestJournalRefresh(); }

} // namespace

void WyrRoom::ShowText(const std::string& text, float seconds, int32_t mode)
{
    WyrGameUI* hud = WyrGameUI::Get();
    if (!hud) {
        HOMRoom::ShowText(text, seconds, mode);
        return;
    }
    hud->ShowTooltipKey(text, seconds, mode);
}

bool WyrRoom::IsShowingText()
{
    const WyrGameUI* hud = WyrGameUI::Get();
    return hud ? hud->IsTooltipShown() : HOMRoom::IsShowingText();
}

void WyrRoom::ShowHoverInfo(const hom::ItemInfo* record, hom::HOMItem* item)
{
    WyrGameUI* hud = WyrGameUI::Get();
    if (hud && !item) {
        hud->ShowInventoryTip(record);
        if (record && !hom::HOMDragItem::Get().GetItem())
            return;
    }
    HOMRoom::ShowHoverInfo(record, item);
}

void WyrRoom::StartJournalTransition(const std::string& itemName, const std::string& transitionName)
{
    const hom::HOMJournal* journal = hom::HOMJournal::GetCurrent();
    if (!itemName.empty()) {
        hom::HOMItem* item = hom::FindItemByName(items, itemName);
        const hom::ItemInfo* record = item && item->info ? item->info : hom::ItemData::Get().Find(itemName);
        std::string name = transitionName;
        if (name.empty() && record)
            name = record->flyInFX;
        if (name.empty())
            name = kJournalTransition;
        hom::HOMItemTransition* flight = nullptr;
        if (item)
            flight = hom::StartItemTransition(item->room ? item->room : this, item, name);
        else if (record)
            flight = hom::StartGoInvTransition(this, record, name, 1);
        else
            LOG_MSG(util::MSG_BADDATA, "wyr_room")
                << "Could not find item '" << itemName << "' in room for journal page transition!!";
        if (flight) {
            flight->onDone = &RefreshJournalButton;
            flight->onDoneData = nullptr;
            return;
        }
    }
    if (journal && journal->HasNewEntries(false))
        RequestJournalRefresh();
}
