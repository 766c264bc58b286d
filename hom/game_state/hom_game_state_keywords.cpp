// While a hidden-object state is entered it hears every keyword change and
// brings the items of its rooms in line with the keywords at once.
#include "hom/game_state/hom_game_state.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/hom_game_rms.h"

namespace hom {

void HOMGameState::ListenToKeywords(bool on)
{
    HOMGameRMS* store = HOMGameRMS::Get();
    if (!store)
        return;
    if (on)
        store->AddKeywordListener(this, &HOMGameState::OnKeywordsChanged, 1, false);
    else
        store->RemoveKeywordListener(this);
}

void HOMGameState::OnKeywordsChanged(void* owner, const char*, int32_t)
{
    static_cast<HOMGameState*>(owner)->SyncItemsWithKeywords();
}

void HOMGameState::SyncItemsWithKeywords()
{
    for (HOMRoom* room = currentRoom; room; room = room->childRoom) {
        // A kind's hooks may change the list while it is walked.
        const std::vector<HOMItem*> items = room->items;
        for (HOMItem* item : items)
            item->SyncWithKeywords();
    }
}

} // namespace hom
