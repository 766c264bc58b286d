/*
 * Runs minigames whose items are stacked in layers and are put in order by clicking. Set-up fills
 * a list of owned records, one for each item added, and a fresh start shuffles their layers when
 * the game opens. Each tick picks the movable item under the pointer and makes it glow; a click
 * asks TargetLayer for a destination and MoveToLayer shifts the items in between. The hovered
 * pointer refers into the record list, so it has to be dropped before the records are deleted.
 * Derived kinds can override the destination.
 */
#include "hom/minigames/kinds/layers/hom_minigame_layerbase.h"

#include <algorithm>

#include "engine/input/mouse.h"
#include "engine/util/log.h"
#include "hom/minigames/delete_owned.h"
#include "hom/sys_opt/play_view.h"
#include "hom/items/ho_list_entry.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/hom_minigame_rules.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/minigames/hom_piece_records.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_hit_test.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_layerbase";

} // namespace

HOMMinigameLayerBase::HOMMinigameLayerBase(HOMRoom* playRoom) : HOMMinigameBase(playRoom) { familyCode = kFamily; }

HOMMinigameLayerBase::~HOMMinigameLayerBase() { DeleteRecords(); }

void HOMMinigameLayerBase::DeleteRecords()
{
    // Cleared first because it points at one of the records about to be deleted.
    hovered = nullptr;
    DeleteOwned(records);
}

void HOMMinigameLayerBase::SetSavedLayer(HOMItem* item, int32_t layer)
{
    // The layer goes into the item's save record only once it counts as saved.
    item->LayerSaved = true;
    item->SetLayer(layer, false);
}

// --- Set-up --------------------------------------------------------------------------------------------

bool HOMMinigameLayerBase::SetData(const MinigameInfo* row)
{
    const bool unbounded = HOMMinigameBase::SetData(row);
    if (!data)
        return unbounded;
    SetUpFromRow(false);
    // Items are set up afresh when there is an item list and no saved state could be restored; a
    // successful restore skips SetupItems. The value returned is the base's answer either way.
    if (itemList && !RestoreState(data))
        SetupItems();
    return unbounded;
}

// Answers null, after a logged warning, when there is no room or the room has no such item, so the
// caller must check the result. The list owns the new record.
HOMMinigameLayerBase::LayerRecord* HOMMinigameLayerBase::AddRecord(const std::string& itemName,
                                                                   const ItemListEntry* entry)
{
    HOMItem* item = room ? room->FindItem(itemName, false, nullptr) : nullptr;
    if (!item) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Warning! Could not find item " << itemName << " for minigame "
                                         << GetName() << " !!!";
        return nullptr;
    }
    // The record notes the layer the item has at this moment; later moves change the item's layer,
    // not this note.
    auto* record = new LayerRecord{item, entry, item->layer};
    records.push_back(record);
    item->SetActive(true);
    return record;
}

void HOMMinigameLayerBase::CheckLayering()
{
    // Lowest above highest stands for "no item seen yet". The first item sets both bounds and
    // later ones widen them: layers 7, 3, 5 give 7 to 7, then 3 to 7, and stay there. If the
    // bounds are still crossed at the end, both become 0.
    lowestLayer = 1;
    highestLayer = 0;
    for (const LayerRecord* record : records) {
        if (!record->item)
            continue;
        if (highestLayer < lowestLayer) {
            lowestLayer = highestLayer = record->item->layer;
            continue;
        }
        lowestLayer = std::min(lowestLayer, record->item->layer);
        highestLayer = std::max(highestLayer, record->item->layer);
    }
    if (highestLayer < lowestLayer) {
        LOG_MSG(util::MSG_WARNING, kLog) << "Warning!!! No items or invalid layering of minigame " << GetName()
                                         << " !!!";
        lowestLayer = highestLayer = 0;
    }
}

void HOMMinigameLayerBase::Open()
{
    CreateEndDelay(false);
    // A restored game keeps its layers. After a shuffle the room has to sort its items again,
    // since their layers have changed.
    if (freshStart) {
        ShuffleLayers();
        if (room)
            room->SortItems(true);
    }
    HOMMinigameBase::Open();
}

void HOMMinigameLayerBase::Close()
{
    // The glow is switched off through the hovered record, so this must come before the records
    // go; DeleteRecords forgets the pointer but leaves the item glowing.
    DropHover();
    DeleteRecords();
    HOMMinigameBase::Close();
}

// --- Play -------------------------------------------------------------------------------------------------

void HOMMinigameLayerBase::DropHover()
{
    if (hovered && hovered->item)
        hovered->item->SetGlowing(false, false, false, std::string());
    hovered = nullptr;
}

void HOMMinigameLayerBase::Tick(float dt)
{
    if (IsEndEffectActive(false)) {
        DropHover();
    } else if (room) {
        const math::Vec2 pointer = PlayView::ScreenToView(input::Mouse::Instance().GetCursorPos(0));
        // The topmost item of the whole room is taken, not just of the records, so an item that
        // covers a piece keeps that piece from being hovered.
        HOMItem* top = FindTopRoomItem(pointer, room);
        LayerRecord* hit = nullptr;
        for (LayerRecord* record : records)
            if (top && record->item == top && IsMovable(record)) {
                hit = record;
                break;
            }
        // The glow is touched when the hovered record changes, not on every tick.
        if (hit != hovered) {
            DropHover();
            hovered = hit;
            if (hovered)
                hovered->item->SetGlowing(true, false, false, std::string());
        }
    }
    HOMMinigameBase::Tick(dt);
}

HOMMinigameLayerBase::LayerRecord* HOMMinigameLayerBase::RecordOf(const HOMItem* item) const
{
    // Records may hold a null item, so without this check a null argument could match one of them.
    if (!item)
        return nullptr;
    for (LayerRecord* record : records)
        if (record->item == item)
            return record;
    return nullptr;
}

int32_t HOMMinigameLayerBase::OnItemClick(HOMGameItem* clicked)
{
    HOMItem* item = GetGameItem(clicked);
    // An answer of zero or more from the prelude settles the click; a negative one lets it go on
    // to the layer move.
    if (const int32_t answer = ClickPrelude(item, {}); answer >= 0)
        return answer;
    LayerRecord* record = RecordOf(item);
    if (!record || !IsMovable(record))
        return 0;
    // The move can bring another item to the top, so the glow is dropped now and the next tick
    // finds the hovered record anew.
    DropHover();
    const int32_t target = TargetLayer(record);
    if (target == item->layer)
        return 0;
    MoveToLayer(record, target);
    return 1;
}

int32_t HOMMinigameLayerBase::TargetLayer(LayerRecord* /*record*/) { return lowestLayer; }

// Highest layer first, with a missing item counted as layer 0. The sort is stable, so items
// sharing a layer keep their relative order.
void HOMMinigameLayerBase::SortRecords()
{
    std::stable_sort(records.begin(), records.end(), [](const LayerRecord* a, const LayerRecord* b) {
        const int32_t la = a->item ? a->item->layer : 0;
        const int32_t lb = b->item ? b->item->layer : 0;
        return la > lb;
    });
}

// Works for a target at or below the record's own layer; with a higher one no other record shifts.
// Each record between the two takes the layer just vacated above it. Moving 9 to 2 among layers 9,
// 6, 2 puts 6 at 9 and 2 at 6, then the moved item at 2, so the same layer numbers stay in use.
void HOMMinigameLayerBase::MoveToLayer(LayerRecord* record, int32_t target)
{
    if (!record || !record->item)
        return;
    const int32_t old = record->item->layer;
    SortRecords();
    int32_t carry = old;
    for (LayerRecord* other : records) {
        if (other == record || !other->item)
            continue;
        const int32_t d = other->item->layer;
        if (d > old)
            continue;
        // The list runs downwards, so the first layer below the target ends the search. This is
        // why the sort has to come before the loop.
        if (d < target)
            break;
        SetSavedLayer(other->item, carry);
        carry = d;
    }
    SetSavedLayer(record->item, target);
    if (room)
        room->SortItems(true);
    // The moved record now belongs further down, so the list is sorted again to match the new
    // layers.
    SortRecords();
}

// --- The win ----------------------------------------------------------------------------------------------

bool HOMMinigameLayerBase::IsRoundComplete()
{
    if (!data)
        return true;
    // While the end effect runs, the round counts as complete when the effect is done, and the
    // layers are not checked again.
    if (IsEndEffectActive(false))
        return IsEndEffectDone();
    // Once done is set, the check and Solve are skipped and control goes straight to EndWonRound,
    // which receives the animations as a callback.
    if (!done) {
        if (!CheckSolved())
            return false;
        Solve();
    }
    return EndWonRound([this] {
        for (const LayerRecord* record : records)
            PlayEndAnimation(record->item);
    });
}

// --- Queries and the interface ---------------------------------------------------------------------

bool HOMMinigameLayerBase::GetItemState(HOMItem* item, int32_t& flags)
{
    LayerRecord* record = RecordOf(item);
    if (!record)
        return false;
    // Bits are added to the caller's flags without clearing any, and an item can be both done and
    // clickable. For an item without a record the flags stay as they were.
    if (IsLayerCorrect(record))
        flags |= kItemDone;
    if (IsMovable(record))
        flags |= kItemClickable;
    return true;
}

void HOMMinigameLayerBase::UpdateProgress()
{
    ShowPieceRecords(records, *this, WithoutItemList::kProgressChanged, PieceRecordFilter(),
                     [this](int32_t index, HOListEntry& entry, HOMMinigameBase&) {
                         // Found is recomputed from the present layer each time, so an entry can
                         // turn unfound again when a later move shifts its item.
                         entry.found = IsLayerCorrect(records[static_cast<size_t>(index)]);
                     });
}

} // namespace hom
