/*
 * Makes pieces for a swap game from the list entries that carry CustomData, logs and leaves out
 * the rest, and lets two pieces trade only while their current entries hold the same text.
 */
#include "hom/minigames/kinds/swap/hom_minigame_partswap.h"

#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/tables/items/item_list_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_partswap";

} // namespace

void RegisterPartSwap(HOMMinigameFactory& factory)
{
    factory.Register("partswap", &MakeMinigame<HOMMinigamePartSwap>, true);
}

HOMMinigamePartSwap::HOMMinigamePartSwap(HOMRoom* playRoom) : HOMMinigameSwapBase(playRoom) {}

HOMMinigamePartSwap::~HOMMinigamePartSwap() = default;

void HOMMinigamePartSwap::SetupPieces()
{
    if (!itemList)
        return;
    for (const ItemListEntry& entry : itemList->entries) {
        if (entry.customData.empty()) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Warning: List item " << entry.item
                                             << " does not contain CustomData; excluding from partswap game!";
            continue;
        }
        AddEntryPieces(entry);
    }
}

bool HOMMinigamePartSwap::CanSwapPieces(SWAPPIECE_INFO* a, SWAPPIECE_INFO* b)
{
    // A null piece or one without an entry refuses the exchange. SetupPieces has left out blank
    // texts, which would otherwise match one another here as one more class.
    return a && b && a->entry && b->entry && util::EqualsNoCase(a->entry->customData, b->entry->customData);
}

} // namespace hom
