/*
 * Builds a code panel on top of the Simon Says minigame by sorting list entries into flashing
 * items, displays and the rest, which CreateEntryHook declines. Select shows each entered symbol
 * on the display whose position matches the number of selected entries, so displays and selection
 * have to be cleared together. Presses on flashing items arrive through a registry event
 * subscribed from Open to Close.
 */
#include "hom/minigames/kinds/selection/hom_minigame_codesequence.h"

#include "engine/num/param_set.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

std::string ListParam(const ItemListEntry* entry, const char* key)
{
    return entry ? num::ParamSet(entry->params).GetString(key, std::string()) : std::string();
}

} // namespace

HOMMinigameCodeSequence::~HOMMinigameCodeSequence()
{
    // The registry holds a raw pointer to this object, which would dangle if the panel were
    // destroyed without Close.
    HOMItemRegistry::Get().Event(HOMItemRegistry::kPressed).Unsubscribe(this);
}

bool HOMMinigameCodeSequence::IsResetItem(const HOMItem* item) const
{
    if (!holder)
        return false;
    for (const HOMMinigameHolder::ResetItem* reset : holder->resetItems)
        if (reset && reset->item == item)
            return true;
    return false;
}

bool HOMMinigameCodeSequence::CreateEntryHook(const std::string& name, const ItemListEntry& listEntry)
{
    HOMItem* item = room ? room->FindItem(name, false, nullptr) : nullptr;
    if (!item)
        return false;
    // Tested before the Display parameter, so a trigger or reset item never becomes a display.
    // Both kinds of record keep the address of listEntry, which must outlive them.
    if ((data && util::EqualsNoCase(name, data->TriggerItem)) || IsResetItem(item)) {
        auto flash = std::make_unique<Entry>();
        flash->item = item;
        flash->listEntry = &listEntry;
        // "red[2]" gives the suffix "red"; without a bracket the whole text is taken.
        if (customSprite)
            flash->spriteSuffix = listEntry.customData.substr(0, listEntry.customData.find('['));
        flashItems.push_back(std::move(flash));
        return true;
    }
    const std::string blank = ListParam(&listEntry, "Display");
    if (blank.empty())
        return false;
    // The order in which displays are added here is the order in which the symbols fill them.
    displays.push_back(std::make_unique<Display>(Display{item, &listEntry}));
    item->SetImage(blank);
    return true;
}

void HOMMinigameCodeSequence::Open()
{
    HOMMinigameSimonSays::Open();
    HOMItemRegistry::Get().Event(HOMItemRegistry::kPressed).Subscribe(this, &OnItemPressed, nullptr);
}

void HOMMinigameCodeSequence::OnItemPressed(HOMItem* item, void* self, void* /*user*/)
{
    auto* code = static_cast<HOMMinigameCodeSequence*>(self);
    for (const auto& flash : code->flashItems) {
        if (flash->item == item) {
            code->ShowSelected(flash.get(), true);
            code->StartGlowTimer(flash.get());
            return;
        }
    }
}

void HOMMinigameCodeSequence::Close()
{
    HOMMinigameSimonSays::Close();
    HOMItemRegistry::Get().Event(HOMItemRegistry::kPressed).Unsubscribe(this);
}

// With a code of four symbols a fifth key is refused, even if the four are wrong.
bool HOMMinigameCodeSequence::CanSelect(Entry* /*entry*/) { return selected.size() < correctSet.size(); }

void HOMMinigameCodeSequence::Select(Entry* entry)
{
    HOMMinigameSimonSays::Select(entry);
    // The index below relies on the base having added the entry already: the third key writes
    // display 2. With only two displays the third symbol is not shown.
    if (displays.size() < selected.size())
        return;
    const std::string symbol = ListParam(entry->listEntry, "Key");
    if (!symbol.empty())
        displays[selected.size() - 1]->item->SetImage(symbol);
}

void HOMMinigameCodeSequence::ClearDisplays()
{
    for (const auto& display : displays)
        display->item->SetImage(ListParam(display->listEntry, "Display"));
}

void HOMMinigameCodeSequence::Reset(const MinigameResetItem* record)
{
    ClearDisplays();
    HOMMinigameSimonSays::Reset(record);
}

void HOMMinigameCodeSequence::OnSkip(bool isLastRound, bool won)
{
    if (!won)
        ClearDisplays();
    HOMMinigameSimonSays::OnSkip(isLastRound, won);
}

int32_t HOMMinigameCodeSequence::ShowHint(int32_t value)
{
    // Refused before anything is cleared, so the symbols entered so far stay.
    if (IsEndEffectActive(false) || roundEndPending || IsLastRound())
        return 0;
    // The entered code goes, the code stays: the hint then clicks its first symbol.
    ClearDisplays();
    DeselectAll();
    return HOMMinigameSimonSays::ShowHint(value);
}

void HOMMinigameCodeSequence::OnComplete()
{
    if (IsEndEffectActive(false)) {
        FinishEndEffect(true);
        return;
    }
    if (data)
        round = data->Rounds;
    // Emptied first so that the code's symbols land from display 0 onwards.
    DeselectAll();
    for (Entry* entry : correctSet) {
        if (!entry) {
            LOG_MSG(util::MSG_FATAL, "hom_minigame_selection") << "--- PROGRAMMER ASSERT!!! ---";
            continue;
        }
        Select(entry);
    }
    UpdateProgress();
}

} // namespace hom
