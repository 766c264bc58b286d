/*
 * Adds a vessel to the picture swap, into which potions are poured and shown as layers ordered by
 * weight. The base SetupPieces leads to HandleListEntry, which fills the vessel, reset and level
 * slots. A drop over the vessel, or a click on it with a piece held, goes through PourPotion,
 * which records item and weight in potions. UpdateLevels then redraws the level items from that
 * list, so it has to follow each change to it.
 */
#include "game/minigames/wyr_minigame_potionswap.h"

#include <algorithm>

#include "engine/input/mouse.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "engine/util/value_parsers.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"

namespace {

constexpr const char* kLog = "wyr_minigame_potionswap";

} // namespace

void WyrMinigamePotionSwap::Register()
{
    hom::HOMMinigameFactory::Instance().Register(kKey, &hom::MakeMinigame<WyrMinigamePotionSwap>, true);
}

WyrMinigamePotionSwap::WyrMinigamePotionSwap(hom::HOMRoom* playRoom) : HOMMinigamePictureSwap(playRoom) {}

WyrMinigamePotionSwap::~WyrMinigamePotionSwap() = default;

// --- The vessel's entries ------------------------------------------------------------------------------

int32_t WyrMinigamePotionSwap::LevelOf(const std::string& argument)
{
    // Levels count from 1, so "layer1" gives 1 and is stored at index 0. The 0 for no match lets
    // the caller use the result directly as a condition.
    for (int32_t level = 1; level <= kLevels; ++level)
        if (util::EqualsNoCase(argument, "layer" + std::to_string(level)))
            return level;
    return 0;
}

bool WyrMinigamePotionSwap::HandleListEntry(const hom::ItemListEntry& entry)
{
    if (entry.appData.empty())
        return false;
    std::string head, argument;
    util::SplitBrackets(entry.appData, head, argument, '[', ']');
    // A weight entry is only checked here. It returns false even when the weight is bad, as it
    // belongs to a piece and not to the vessel; PourPotion reads the weight again later.
    if (util::EqualsNoCase(head, "weight")) {
        if (ParseWeight(entry.appData) < 1)
            LOG_MSG(util::MSG_BADDATA, kLog) << "Potionswap item " << entry.item << " contains invalid weight argument "
                                             << entry.appData << " !!";
        return false;
    }
    if (!util::EqualsNoCase(head, "indicator"))
        return false;
    hom::HOMItem* item = room ? room->FindItem(entry.item, false, nullptr) : nullptr;
    // Which slot the entry fills, and how its messages name it.
    hom::HOMItem** slot = nullptr;
    std::string taken, use;
    if (argument.empty()) {
        slot = &vessel;
        taken = "Already one indicator base declared";
        use = "indicator base";
    } else if (util::EqualsNoCase(argument, "reset")) {
        slot = &resetItem;
        taken = "Already one indicator reset declared";
        use = "indicator reset";
    } else if (const int32_t level = LevelOf(argument)) {
        slot = &levels[level - 1];
        taken = "Already one indicator (level " + std::to_string(level) + ") declared";
        use = "indicator level";
    } else {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Unrecognized custom appdata " << entry.appData << " in potionswap game!!";
        return true;
    }
    // The first entry to fill a slot keeps it. An entry whose item was not found leaves the slot
    // null, so a later one can still fill it.
    if (*slot) {
        LOG_MSG(util::MSG_BADDATA, kLog) << taken << ", ignoring additional " << entry.item << " !!";
        return true;
    }
    if (!item) {
        LOG_MSG(util::MSG_WARNING, kLog) << "Could not find item " << entry.item << " to use as " << use << "!!";
        return true;
    }
    *slot = item;
    // Level items start out unseen, and UpdateLevels reveals them as potions are poured; the
    // vessel and the reset item stay as they are.
    if (slot != &vessel && slot != &resetItem)
        item->TempInvisible = true;
    return true;
}

void WyrMinigamePotionSwap::SetupPieces()
{
    // Cleared before the base setup, which fills the slots through HandleListEntry. Old pointers
    // left here would make the new entries look like duplicates and be ignored.
    vessel = resetItem = nullptr;
    std::fill(std::begin(levels), std::end(levels), nullptr);
    potions.clear();
    HOMMinigamePictureSwap::SetupPieces();
    if (vessel) {
        for (int32_t i = 0; i < kLevels; ++i) {
            if (!levels[i])
                LOG_MSG(util::MSG_WARNING, kLog) << "No indicator potion layer " << i + 1 << " was setup!!";
            // A close-up opened again finds its levels attached already.
            else if (levels[i]->parent != vessel)
                vessel->AddChild(levels[i]);
        }
    } else {
        LOG_MSG(util::MSG_WARNING, kLog) << "No base indicator item was setup!!";
    }
    if (!resetItem)
        LOG_MSG(util::MSG_WARNING, kLog) << "No indicator reset item was setup!!";
}

// --- Potions -----------------------------------------------------------------------------------------------

int32_t WyrMinigamePotionSwap::ParseWeight(const std::string& text)
{
    if (text.empty())
        return 0;
    std::string head, argument;
    util::SplitBrackets(text, head, argument, '[', ']');
    // Both "weight[5]" and a plain "5" give 5, since the head is read when there are no brackets.
    return util::ReadDecimalInt(argument.empty() ? head : argument);
}

void WyrMinigamePotionSwap::PourPotion(hom::SWAPPIECE_INFO* piece)
{
    // A full vessel takes no more potions until it is emptied.
    if (!piece || !piece->item || potions.size() >= static_cast<size_t>(kLevels))
        return;
    // A potion's own entry is the one of its home place, which travels with
    // the place: the record standing there holds it.
    const int32_t home = IndexOfPiece(piece);
    // If the piece's home is place 2, the entry comes from whichever record has place 2 now, even
    // when that is another piece. Reading the entry of the poured piece itself could give a wrong
    // weight after a swap.
    const auto onHome = std::find_if(pieces.begin(), pieces.end(),
                                     [home](const hom::SWAPPIECE_INFO* other) { return other->place == home; });
    if (home < 0 || onHome == pieces.end() || !(*onHome)->entry)
        return;
    // The same potion counts only once, however often it is poured.
    for (const auto& poured : potions)
        if (poured.first == piece->item)
            return;
    const int32_t weight = ParseWeight((*onHome)->entry->appData);
    if (weight < 1)
        return;
    potions.emplace_back(piece->item, weight);
    // Kept heaviest first, which UpdateLevels relies on; potions of equal weight stay in the order
    // they were poured.
    std::stable_sort(potions.begin(), potions.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
}

// The heaviest potion lies at the bottom, on the third level item.
void WyrMinigamePotionSwap::UpdateLevels()
{
    for (int32_t i = 0; i < kLevels; ++i) {
        // Levels are filled from the last slot backwards. With three levels and weights 2, 5 and 3
        // poured, the list is 5, 3, 2: levels[2] shows 5, levels[1] shows 3 and levels[0] shows 2.
        hom::HOMItem* level = levels[kLevels - 1 - i];
        if (!level)
            continue;
        if (static_cast<size_t>(i) < potions.size()) {
            level->TempInvisible = false;
            // The image name is built from the item's name and the weight, so a level item called
            // "layer" with weight 5 needs an image "layer_5".
            level->SetImage(level->name + "_" + std::to_string(potions[static_cast<size_t>(i)].second));
        } else {
            level->TempInvisible = true;
        }
    }
}

// --- Input ----------------------------------------------------------------------------------------------------

bool WyrMinigamePotionSwap::IsVesselItem(const hom::HOMItem* item) const
{
    // The null test matters because unfilled slots are null and would otherwise match a null item.
    return item && (item == vessel || std::find(std::begin(levels), std::end(levels), item) != std::end(levels));
}

void WyrMinigamePotionSwap::DropPiece(hom::SWAPPIECE_INFO* piece)
{
    if (dragItems && vessel && piece) {
        // The cursor is converted to view coordinates before the hit test.
        const math::Vec2 pointer = hom::HOMGameState::ScreenToView(input::Mouse::Instance().GetCursorPos(0));
        if (vessel->HitTest(pointer)) {
            PourPotion(piece);
            UpdateLevels();
        }
    }
    // The base drop always follows, poured or not, so the piece itself is still put down by the
    // picture swap.
    HOMMinigamePictureSwap::DropPiece(piece);
}

void WyrMinigamePotionSwap::OnVesselClick()
{
    // Pouring does not let go of the held piece; a click with nothing held only refreshes the
    // levels.
    if (held)
        PourPotion(held);
    UpdateLevels();
}

int32_t WyrMinigamePotionSwap::OnItemClick(hom::HOMGameItem* clicked)
{
    hom::HOMItem* item = hom::GetGameItem(clicked);
    // The guards of every click hold for the vessel as well.
    if (!item || done || closing || InputLocked())
        return HOMMinigamePictureSwap::OnItemClick(clicked);
    if (item == resetItem) {
        EmptyVessel();
        UpdateLevels();
        return 1;
    }
    // The levels count as the vessel, so a click on a poured layer pours as well.
    if (IsVesselItem(item)) {
        OnVesselClick();
        return 1;
    }
    return HOMMinigamePictureSwap::OnItemClick(clicked);
}
