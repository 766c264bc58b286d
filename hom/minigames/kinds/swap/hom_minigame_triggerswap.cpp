/*
 * Turns the CustomData of the pieces into trigger records, shuffles the board by pressing random
 * triggers, and answers a click on a trigger with one swap. SetupPieces fills the records with a
 * piece pointer and two place numbers. ArrangePieces and OnItemClick then look up which pieces
 * stand on those places at that moment. Because a record holds places and not the pieces on them,
 * a trigger keeps working on the same two spots however often their pieces have changed.
 * SetupPieces has to run first: without records there is no shuffle and a click swaps nothing.
 */
#include "hom/minigames/kinds/swap/hom_minigame_triggerswap.h"

#include "engine/math/crt_rand.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/hom_minigame_items_walk.h"
#include "hom/tables/items/item_list_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_triggerswap";
// Every entry of the round's range but group and external entries.
constexpr int32_t kWalkFlags = kWalkHideIfUnused | kWalkRoundRange;

// The index of the first piece whose entry's CustomData is the name; -1 when none.
int32_t Named(const std::vector<SWAPPIECE_INFO*>& pieces, const std::string& name)
{
    // Case is ignored and the first match wins, so a second piece with the same name cannot be
    // reached. The index found here is later compared with piece->place, so a position in the list
    // doubles as a place number.
    for (size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i]->item && pieces[i]->entry && util::EqualsNoCase(pieces[i]->entry->customData, name))
            return static_cast<int32_t>(i);
    return -1;
}

} // namespace

void RegisterTriggerSwap(HOMMinigameFactory& factory)
{
    factory.Register("triggerswap", &MakeMinigame<HOMMinigameTriggerSwap>, true);
}

HOMMinigameTriggerSwap::HOMMinigameTriggerSwap(HOMRoom* playRoom) : HOMMinigameSwapBase(playRoom) {}

void HOMMinigameTriggerSwap::ReadSettings()
{
    HOMMinigameSwapBase::ReadSettings();
    enableHint = GetCustomFlag("EnableHint");
}

// Triggers are pressed, never carried, and the pieces they move never lock.
bool HOMMinigameTriggerSwap::SetData(const MinigameInfo* row)
{
    const bool unbounded = HOMMinigameSwapBase::SetData(row);
    // Set after the base call, so these values stand whatever the base has put there.
    lockCorrect = false;
    dragItems = false;
    EndDragSession();
    return unbounded;
}

// --- Pieces and triggers ----------------------------------------------------------------------------

void HOMMinigameTriggerSwap::SetupPieces()
{
    // The records point at pieces, so an earlier set must go before the list is built again.
    triggers.clear();
    if (!itemList)
        return;
    // The lambda captures nothing; the minigame reaches it through the self pointer.
    const auto take = [](const std::string& name, const ItemListEntry& entry, void* self) {
        static_cast<HOMMinigameTriggerSwap*>(self)->AddPiece(name, &entry);
    };
    ForEachMinigameItem(this, itemList, take, this, kWalkFlags);
    // A second pass, since a trigger may name a piece that comes after it in the list.
    for (SWAPPIECE_INFO* piece : pieces) {
        if (!piece->item || !piece->entry)
            continue;
        const ItemListEntry& entry = *piece->entry;
        if (entry.customData.empty()) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Warning! ItemList entry " << entry.item
                                             << "does not have any CustomData assigned!!!";
            continue;
        }
        std::string name, args;
        util::SplitBrackets(entry.customData, name, args, '[', ']');
        // A name equal to the whole text means no bracket part was split off, so a piece called
        // plainly trigger is not taken for one.
        if (name == entry.customData || (!util::EqualsNoCase(name, "trigger") && !util::EqualsNoCase(name, "trig")))
            continue;
        const std::vector<std::string> tokens = util::Tokenize(args, ",");
        // Two names are needed; further ones are ignored.
        if (tokens.size() < 2) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Warning! Trigger item " << entry.item
                                             << " contains invalid CustomData!!!";
            continue;
        }
        const int32_t placeA = Named(pieces, tokens[0]);
        const int32_t placeB = Named(pieces, tokens[1]);
        // With pieces left at index 0 and right at index 3, trigger[left,right] gives the places 0
        // and 3. An unknown name gives -1, and naming the same piece twice would swap nothing, so
        // both are refused.
        if (placeA < 0 || placeB < 0 || placeA == placeB) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Warning! Trigger item " << entry.item
                                             << " contains incorrect CustomData!!!";
            continue;
        }
        triggers.push_back({piece, placeA, placeB});
    }
    if (triggers.empty())
        LOG_MSG(util::MSG_BADDATA, kLog) << "Warning! No triggers found in minigame " << GetName() << " !!!";
}

const SWAPTRIGGER_INFO* HOMMinigameTriggerSwap::TriggerOf(const SWAPPIECE_INFO* piece) const
{
    // The result points into the vector and holds until triggers is next changed.
    for (const SWAPTRIGGER_INFO& record : triggers)
        if (record.trigger == piece)
            return &record;
    return nullptr;
}

SWAPPIECE_INFO* HOMMinigameTriggerSwap::PieceOnPlace(int32_t place) const
{
    // Goes by the place a piece holds now, which after a swap differs from its index in the list.
    for (SWAPPIECE_INFO* piece : pieces)
        if (piece->item && piece->place == place)
            return piece;
    return nullptr;
}

bool HOMMinigameTriggerSwap::CanPickPiece(SWAPPIECE_INFO* piece)
{
    // A null piece matches no record, so the base is not asked about it.
    return TriggerOf(piece) && HOMMinigameSwapBase::CanPickPiece(piece);
}

bool HOMMinigameTriggerSwap::CanHintPiece(SWAPPIECE_INFO* piece)
{
    return piece && !IsItemBusy(piece->item, 0);
}

// --- Dealing and play -------------------------------------------------------------------------------

void HOMMinigameTriggerSwap::ArrangePieces()
{
    // Also keeps the modulo below from dividing by zero.
    if (triggers.empty())
        return;
    arranging = true;
    // Two presses of the same trigger cancel out: with a single trigger, 24 of the 25 presses undo
    // each other and the last leaves its two pieces exchanged.
    for (int32_t i = 0; i < kDealPresses; ++i) {
        const SWAPTRIGGER_INFO& record = triggers[static_cast<size_t>(math::CrtRand()) % triggers.size()];
        SWAPPIECE_INFO* a = PieceOnPlace(record.placeA);
        SWAPPIECE_INFO* b = PieceOnPlace(record.placeB);
        if (a && b && a != b)
            SwapPair(a, b);
    }
    arranging = false;
    // Displays and start animations are brought up to date once, after the last swap, when the
    // places are final.
    for (size_t i = 0; i < pieces.size(); ++i) {
        SWAPPIECE_INFO* piece = pieces[i];
        if (!piece->item)
            continue;
        UpdatePieceDisplay(piece);
        if (itemAnim)
            itemAnim->OnStart(piece->item, IsPieceCorrect(piece, static_cast<int32_t>(i)), 0);
    }
}

int32_t HOMMinigameTriggerSwap::OnItemClick(HOMGameItem* clicked)
{
    HOMItem* item = GetGameItem(clicked);
    // An answer of 0 or more ends the click here; a negative one lets it go on to the triggers.
    if (const int32_t answer = ClickPrelude(item); answer >= 0)
        return answer;
    const SWAPTRIGGER_INFO* record = TriggerOf(PieceOf(item));
    if (!record)
        return 0;
    SWAPPIECE_INFO* a = PieceOnPlace(record->placeA);
    SWAPPIECE_INFO* b = PieceOnPlace(record->placeB);
    // Both pieces must be at rest before either moves, or a swap would start on a piece that is
    // still busy.
    if ((a && IsItemBusy(a->item, 1)) || (b && IsItemBusy(b->item, 1)))
        return 0;
    if (a && b && a != b) {
        SwapPieces(a, b);
        UpdateProgress();
    }
    // The press counts as handled even when one of the places is empty and nothing was exchanged.
    return 1;
}

int32_t HOMMinigameTriggerSwap::ShowHint(int32_t value)
{
    return enableHint ? HOMMinigameSwapBase::ShowHint(value) : 0;
}

} // namespace hom
