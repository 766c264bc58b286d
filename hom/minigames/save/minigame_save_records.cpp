/*
 * Copies the state of a running minigame into a record and back, and turns that record into bytes
 * and back. Store and Restore work on the live minigame through a source interface found by
 * dynamic cast; WritePayload and ReadPayload touch only the record and are called by the registry
 * while it saves and loads. Records keep names and numbers instead of pointers, so Restore looks
 * items, groups and waypoints up again. The subset and inventory records run the hidden-object
 * code first and append their own list. A table at the end ties each kind key to its maker, reader
 * and writer.
 */
#include "hom/minigames/save/minigame_save_records.h"

#include "engine/util/abstract_file.h"
#include "engine/util/chunk_stream.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/vfs/file_data.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/minigame_links.h"
#include "hom/minigames/save/minigame_save_fields.h"
#include "hom/minigames/save/minigame_save_sources.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

using namespace minigame_save;

namespace {

constexpr uint32_t kText = kTextField;

bool WriteCount(util::AbstractFile& file, size_t count) { return util::WriteUInt32(file, static_cast<uint32_t>(count)); }

bool WriteTexts(util::AbstractFile& file, const std::vector<std::string>& texts)
{
    if (!WriteCount(file, texts.size()))
        return false;
    for (const std::string& text : texts)
        if (!WriteText(file, text))
            return false;
    return true;
}

// ReadCount refuses a count that the remaining bytes cannot hold before the vector is resized, so
// a damaged count does not ask for a huge allocation. With 600 bytes left, at most two texts of
// 250 pass.
bool ReadTexts(vfs::FileData& data, std::vector<std::string>& texts)
{
    uint32_t count = 0;
    if (!ReadCount(data, kText, count))
        return false;
    texts.resize(count);
    for (std::string& text : texts)
        if (!ReadText(data, text))
            return false;
    return true;
}

// Gives null when the minigame does not implement the source interface, which Store and Restore
// turn into false.
template <typename Source> Source* SourceOf(HOMMinigameBase& minigame) { return dynamic_cast<Source*>(&minigame); }

} // namespace

// --- Hidden-object records -----------------------------------------------------------------------

bool HOSaveData::Store(HOMMinigameBase& minigame)
{
    HOSaveSource* source = SourceOf<HOSaveSource>(minigame);
    if (!source)
        return false;
    items.clear();
    groups.clear();
    // Entries without a table record or a name are left out, since Restore finds them by name. An
    // entry whose room item is null is kept with missing set, so that the null comes back too.
    for (const HOItemEntry& entry : source->SavedItems())
        if (entry.info && !entry.info->name.empty())
            items.push_back({entry.info->name, entry.found, entry.item == nullptr});
    for (const HOGroupEntry& entry : source->SavedGroups()) {
        if (!entry.group || entry.group->name.empty())
            continue;
        Group group{entry.group->name, entry.counters, {}, {}, entry.extras};
        for (const HOMItem* item : entry.roomItems)
            if (item)
                group.roomItems.push_back(item->name);
        for (const ItemInfo* info : entry.itemInfos)
            if (info)
                group.itemInfos.push_back(info->name);
        groups.push_back(std::move(group));
    }
    counters = source->SavedCounters();
    // The stored round is one less than GetRound gives: 1 is stored as 0, which WritePayload
    // leaves out of the save.
    round = minigame.GetRound() - 1;
    return true;
}

bool HOSaveData::Restore(HOMMinigameBase& minigame)
{
    HOSaveSource* source = SourceOf<HOSaveSource>(minigame);
    if (!source || !minigame.room)
        return false;
    std::vector<HOItemEntry>& list = source->SavedItems();
    std::vector<HOGroupEntry>& groupList = source->SavedGroups();
    list.clear();
    groupList.clear();
    for (const Item& stored : items) {
        const ItemInfo* info = ItemData::Get().Find(stored.name);
        HOMItem* item = minigame.room->FindItem(stored.name, false, nullptr);
        // The list entry needs the table record and the state change needs the room item, so each
        // goes ahead without the other. A missing entry gets a null item even when the room has
        // one of that name, yet that room item is still set to found or to find.
        if (info)
            list.push_back({stored.missing ? nullptr : item, info, stored.found});
        if (item)
            stored.found ? source->RestoreFound(item) : source->RestoreToFind(item);
    }
    for (const Group& stored : groups) {
        const ItemGroupInfo* group = ItemGroupData::Get().Find(stored.name);
        // A group the table does not have is dropped whole; unknown room items or item names only
        // shorten the lists of a group that is kept.
        if (!group)
            continue;
        HOGroupEntry entry{group, stored.counters, {}, {}, stored.extras};
        for (const std::string& name : stored.roomItems)
            if (HOMItem* item = minigame.room->FindItem(name, false, nullptr))
                entry.roomItems.push_back(item);
        for (const std::string& name : stored.itemInfos)
            if (const ItemInfo* info = ItemData::Get().Find(name))
                entry.itemInfos.push_back(info);
        groupList.push_back(std::move(entry));
    }
    source->SavedCounters() = counters;
    // The round is applied only from 1 to Rounds - 1: with 3 rounds, 1 and 2 pass, while 0 and 3
    // leave the holder alone.
    if (round > 0 && minigame.data && round < minigame.data->Rounds)
        MinigameLinks::Current().SetHolderRound(minigame.holder, round);
    return true;
}

bool HOSaveData::WritePayload(util::AbstractFile& file, const AbstractMinigameSave& record)
{
    // The cast is unchecked: the record must be an HOSaveData or derived from it. The kind table
    // sees to that by pairing each maker with the functions of its own type.
    const auto& self = static_cast<const HOSaveData&>(record);
    // A first-round scene writes the first version, which every reader takes.
    if (!util::WriteUInt32(file, self.round > 0 ? kRoundVersion : kVersion) || !WriteCount(file, self.items.size()))
        return false;
    for (const Item& item : self.items)
        if (!WriteText(file, item.name) || !WriteFlag(file, item.found) || !WriteFlag(file, item.missing))
            return false;
    if (!WriteCount(file, self.groups.size()))
        return false;
    for (const Group& group : self.groups) {
        if (!WriteText(file, group.name))
            return false;
        for (int32_t counter : group.counters)
            if (!WriteI32(file, counter))
                return false;
        if (!WriteTexts(file, group.roomItems) || !WriteTexts(file, group.itemInfos) ||
            !WriteTexts(file, group.extras))
            return false;
    }
    for (int32_t counter : self.counters)
        if (!WriteI32(file, counter))
            return false;
    // The round stands after everything else and only under the round version, so this test has to
    // agree with the one that chose the version above.
    return self.round <= 0 || WriteI32(file, self.round);
}

bool HOSaveData::ReadPayload(vfs::FileData& data, AbstractMinigameSave& record)
{
    auto& self = static_cast<HOSaveData&>(record);
    self.items.clear();
    self.groups.clear();
    uint32_t first = 0;
    if (!util::ReadUInt32(data, first))
        return false;
    // A payload from before the version mark starts with the item count.
    const bool versioned = first >= 0xF0000000u;
    // Marks start at 0xF0000000 and the low 28 bits tell versions apart: 0xF0000000 itself has no
    // extras lists, 0xF0000001 has them. A first word of 12 carries no mark and means 12 items.
    const bool hasExtras = versioned && (first & 0x0FFFFFFFu) != 0;
    uint32_t count = first;
    if (versioned && !ReadCount(data, kText + 2, count))
        return false;
    // Without a mark the count is already consumed, so ReadCount, which would read another word,
    // cannot be used and its test is repeated here.
    if (!versioned && count > (data.Size() - data.Position()) / (kText + 2)) {
        data.SetPosition(data.Size());
        return false;
    }
    self.items.resize(count);
    for (Item& item : self.items)
        if (!ReadText(data, item.name) || !ReadFlag(data, item.found) || !ReadFlag(data, item.missing))
            return false;
    // The least a group takes is 250 + 12 + 8 = 270 bytes: the name, the counters and the counts
    // of the two lists found in every version. The extras count is left out, as payloads without
    // extras would be refused too early.
    if (!ReadCount(data, kText + 3 * 4 + 2 * 4, count))
        return false;
    self.groups.resize(count);
    for (Group& group : self.groups) {
        if (!ReadText(data, group.name))
            return false;
        for (int32_t& counter : group.counters)
            if (!ReadI32(data, counter))
                return false;
        if (!ReadTexts(data, group.roomItems) || !ReadTexts(data, group.itemInfos) ||
            (hasExtras && !ReadTexts(data, group.extras)))
            return false;
    }
    for (int32_t& counter : self.counters)
        if (!ReadI32(data, counter))
            return false;
    self.round = 0;
    return first != kRoundVersion || ReadI32(data, self.round);
}

// --- Subset records --------------------------------------------------------------------------------

bool HOSubsetSaveData::Store(HOMMinigameBase& minigame)
{
    if (!HOSaveData::Store(minigame))
        return false;
    HOSaveSource* source = SourceOf<HOSaveSource>(minigame);
    subset.clear();
    // One function serves both lists, which the active flag tells apart in the record. An entry is
    // stored by the name of its item, or else of its group; a null list or an entry with neither
    // adds nothing.
    const auto take = [this](const std::vector<HOSubsetEntry>* list, bool active) {
        if (!list)
            return;
        for (const HOSubsetEntry& entry : *list) {
            if (entry.item && entry.item->info)
                subset.push_back({entry.item->info->name, false, active});
            else if (entry.group && entry.group->group)
                subset.push_back({entry.group->group->name, true, active});
        }
    };
    take(source->SubsetPool(), false);
    take(source->SubsetActive(), true);
    return true;
}

bool HOSubsetSaveData::Restore(HOMMinigameBase& minigame)
{
    // The base rebuilds the item and group lists first, because the entries made below point into
    // those vectors. Adding to either vector afterwards could move its elements and leave the
    // pointers dangling.
    if (!HOSaveData::Restore(minigame))
        return false;
    HOSaveSource* source = SourceOf<HOSaveSource>(minigame);
    std::vector<HOSubsetEntry>* pool = source->SubsetPool();
    std::vector<HOSubsetEntry>* active = source->SubsetActive();
    if (!pool || !active)
        return true;
    for (const Entry& stored : subset) {
        HOSubsetEntry entry{nullptr, nullptr, -1};
        if (stored.isGroup) {
            for (HOGroupEntry& group : source->SavedGroups())
                if (group.group && util::EqualsNoCase(group.group->name, stored.name)) {
                    entry.group = &group;
                    break;
                }
        } else {
            for (HOItemEntry& item : source->SavedItems())
                if (item.info && util::EqualsNoCase(item.info->name, stored.name)) {
                    entry.item = &item;
                    break;
                }
        }
        // A name that matches nothing is dropped rather than kept as an entry with two null
        // pointers.
        if (entry.item || entry.group)
            (stored.active ? active : pool)->push_back(entry);
    }
    return true;
}

bool HOSubsetSaveData::WritePayload(util::AbstractFile& file, const AbstractMinigameSave& record)
{
    const auto& self = static_cast<const HOSubsetSaveData&>(record);
    if (!HOSaveData::WritePayload(file, record) || !WriteCount(file, self.subset.size()))
        return false;
    for (const Entry& entry : self.subset)
        if (!WriteText(file, entry.name) || !WriteFlag(file, entry.isGroup) || !WriteFlag(file, entry.active))
            return false;
    return true;
}

bool HOSubsetSaveData::ReadPayload(vfs::FileData& data, AbstractMinigameSave& record)
{
    auto& self = static_cast<HOSubsetSaveData&>(record);
    uint32_t count = 0;
    // The base reader has to run first, as it leaves the position at the subset count. Each entry
    // is a 250-byte name and two flags, 252 bytes.
    if (!HOSaveData::ReadPayload(data, record) || !ReadCount(data, kText + 2, count))
        return false;
    self.subset.resize(count);
    for (Entry& entry : self.subset)
        if (!ReadText(data, entry.name) || !ReadFlag(data, entry.isGroup) || !ReadFlag(data, entry.active))
            return false;
    return true;
}

// --- Inventory records -----------------------------------------------------------------------------

bool HOInventorySaveData::Store(HOMMinigameBase& minigame)
{
    if (!HOSaveData::Store(minigame))
        return false;
    // Cleared even when the minigame has no inventory list, so no names from an earlier Store stay
    // behind and an empty list is written.
    inventoryItems.clear();
    // The cast result is used without a test, because the base Store has already returned false if
    // it was null.
    if (std::vector<const ItemInfo*>* list = SourceOf<HOSaveSource>(minigame)->InventoryList())
        for (const ItemInfo* info : *list)
            if (info)
                inventoryItems.push_back(info->name);
    return true;
}

bool HOInventorySaveData::Restore(HOMMinigameBase& minigame)
{
    if (!HOSaveData::Restore(minigame))
        return false;
    if (std::vector<const ItemInfo*>* list = SourceOf<HOSaveSource>(minigame)->InventoryList()) {
        // The list is replaced, not added to. Names the item table does not know are passed over,
        // so it may come back shorter than it was stored.
        list->clear();
        for (const std::string& name : inventoryItems)
            if (const ItemInfo* info = ItemData::Get().Find(name))
                list->push_back(info);
    }
    return true;
}

bool HOInventorySaveData::WritePayload(util::AbstractFile& file, const AbstractMinigameSave& record)
{
    return HOSaveData::WritePayload(file, record) &&
           WriteTexts(file, static_cast<const HOInventorySaveData&>(record).inventoryItems);
}

bool HOInventorySaveData::ReadPayload(vfs::FileData& data, AbstractMinigameSave& record)
{
    return HOSaveData::ReadPayload(data, record) &&
           ReadTexts(data, static_cast<HOInventorySaveData&>(record).inventoryItems);
}

// --- Swap records ----------------------------------------------------------------------------------

bool HOMSwapSaveData::Store(HOMMinigameBase& minigame)
{
    SwapSaveSource* source = SourceOf<SwapSaveSource>(minigame);
    if (!source || source->NodeCount() < 1)
        return false;
    pieces.clear();
    for (const SwapPiece& piece : source->SavedPieces()) {
        // Restore refuses a node outside 0 to NodeCount() - 1, so such a state is turned away here
        // already.
        if (piece.node < 0 || piece.node >= source->NodeCount())
            return false;
        // A waypoint of -1 stands for a piece without one; Restore treats that value alone as none
        // and looks up any other UID.
        pieces.push_back({piece.item->name, piece.position.x, piece.position.y, piece.node,
                          piece.waypoint ? piece.waypoint->UID : -1, piece.rotationOffset, piece.rotationStep,
                          piece.correctSlot});
    }
    return true;
}

// Every record is checked before anything changes: a save that cannot be
// taken back whole leaves the minigame as it was, to be dealt afresh.
bool HOMSwapSaveData::Restore(HOMMinigameBase& minigame)
{
    constexpr const char* kSource = "hom_minigame_swap_savedata";
    SwapSaveSource* source = SourceOf<SwapSaveSource>(minigame);
    if (!source || !minigame.room || source->NodeCount() < 1)
        return false;
    // Pieces are gathered in a separate list and reach the minigame only through RestorePieces at
    // the end, so an early false comes before any change.
    std::vector<SwapPiece> restored;
    restored.reserve(pieces.size());
    for (const Piece& stored : pieces) {
        // A negative index is as damaged as one past the end.
        if (stored.node < 0 || stored.node >= source->NodeCount()) {
            LOG_MSG(util::MSG_ERROR, kSource)
                << "Failed to resume minigame due to invalid itemlist node index " << stored.node << " !!";
            return false;
        }
        HOMItem* item = minigame.room->FindItem(stored.name, false, nullptr);
        if (!item) {
            LOG_MSG(util::MSG_ERROR, kSource) << "Failed to resume minigame due to missing item '" << stored.name
                                              << "' !!";
            return false;
        }
        SwapPiece piece{item,          stored.node,         nullptr, stored.rotationOffset, stored.rotationStep,
                        stored.correctSlot, {stored.x, stored.y}};
        if (stored.waypoint != -1) {
            piece.waypoint = minigame.layout ? minigame.layout->FindWaypointByUID(stored.waypoint) : nullptr;
            if (!piece.waypoint) {
                LOG_MSG(util::MSG_ERROR, kSource)
                    << "Failed to resume minigame due to missing waypoint " << stored.waypoint << " !!";
                return false;
            }
        }
        restored.push_back(piece);
    }
    // Each place is held by exactly one piece, and each item is one piece:
    // a save that breaks either would give a puzzle that cannot be solved.
    std::vector<bool> placeTaken(restored.size(), false);
    // For n pieces the places must be 0 to n - 1, each once. Three pieces with places 0, 2, 2 fail
    // at the third because 2 is taken; places 0, 1, 3 fail because 3 is not below 3.
    for (size_t i = 0; i < restored.size(); ++i) {
        const int32_t place = restored[i].correctSlot;
        bool repeated = place < 0 || static_cast<size_t>(place) >= restored.size() || placeTaken[place];
        // Room items are compared by pointer, so two stored names that lead to the same item count
        // as a repeat.
        for (size_t j = 0; j < i && !repeated; ++j)
            repeated = restored[j].item == restored[i].item;
        if (repeated) {
            LOG_MSG(util::MSG_ERROR, kSource) << "Failed to resume minigame due to invalid place " << place
                                              << " of item '" << restored[i].item->name << "' !!";
            return false;
        }
        placeTaken[place] = true;
    }
    source->RestorePieces(restored);
    return true;
}

bool HOMSwapSaveData::WritePayload(util::AbstractFile& file, const AbstractMinigameSave& record)
{
    const auto& self = static_cast<const HOMSwapSaveData&>(record);
    if (!WriteCount(file, self.pieces.size()))
        return false;
    for (const Piece& p : self.pieces)
        if (!WriteText(file, p.name) || !WriteF32(file, p.x) || !WriteF32(file, p.y) || !WriteI32(file, p.node) ||
            !WriteI32(file, p.waypoint) || !WriteF32(file, p.rotationOffset) || !WriteI32(file, p.rotationStep) ||
            !WriteI32(file, p.correctSlot))
            return false;
    return true;
}

bool HOMSwapSaveData::ReadPayload(vfs::FileData& data, AbstractMinigameSave& record)
{
    auto& self = static_cast<HOMSwapSaveData&>(record);
    uint32_t count = 0;
    // A piece is a 250-byte name and seven 4-byte numbers, 278 bytes in all.
    if (!ReadCount(data, kText + 7 * 4, count))
        return false;
    self.pieces.resize(count);
    // The true argument makes a name without a NUL fail the whole record, while the other record
    // types here take such a field at its full 250 bytes. The fields must be read in the order
    // WritePayload puts them.
    for (Piece& p : self.pieces)
        if (!ReadText(data, p.name, true) || !ReadF32(data, p.x) || !ReadF32(data, p.y) || !ReadI32(data, p.node) ||
            !ReadI32(data, p.waypoint) || !ReadF32(data, p.rotationOffset) || !ReadI32(data, p.rotationStep) ||
            !ReadI32(data, p.correctSlot))
            return false;
    return true;
}

// --- One-number records ----------------------------------------------------------------------------

ValueSaveData::ValueSaveData(std::string kind, MinigameReadFn read, MinigameWriteFn write, int32_t family,
                             const char* source)
    : AbstractMinigameSave(std::move(kind), read, write), family(family), source(source)
{
}

// Family 0 accepts a minigame of any family; another value must match familyCode. The source
// interface is needed in both cases.
ValueSaveSource* ValueSaveData::SourceIn(HOMMinigameBase& minigame) const
{
    ValueSaveSource* kind = SourceOf<ValueSaveSource>(minigame);
    if ((family && minigame.familyCode != family) || !kind) {
        LOG_MSG(util::MSG_FATAL, source) << "--- PROGRAMMER ASSERT!!! ---";
        return nullptr;
    }
    return kind;
}

bool ValueSaveData::Store(HOMMinigameBase& minigame)
{
    ValueSaveSource* kind = SourceIn(minigame);
    if (!kind)
        return false;
    value = kind->SavedValue();
    return true;
}

bool ValueSaveData::Restore(HOMMinigameBase& minigame)
{
    ValueSaveSource* kind = SourceIn(minigame);
    if (!kind)
        return false;
    // A links record of round 0 holds nothing to go back to.
    if (family == 14 && value <= 0)
        return false;
    // The minigame decides whether the value can be used, and its answer is the result. Only
    // family 14 turns away 0 or less beforehand; a "timer" record holding 0 still gets here.
    return kind->RestoreValue(value);
}

bool ValueSaveData::WritePayload(util::AbstractFile& file, const AbstractMinigameSave& record)
{
    return WriteI32(file, static_cast<const ValueSaveData&>(record).value);
}

bool ValueSaveData::ReadPayload(vfs::FileData& data, AbstractMinigameSave& record)
{
    return ReadI32(data, static_cast<ValueSaveData&>(record).value);
}

// --- Drop records ----------------------------------------------------------------------------------

bool DropSaveData::Store(HOMMinigameBase& minigame)
{
    DropSaveSource* source = SourceOf<DropSaveSource>(minigame);
    if (!source)
        return false;
    drops.clear();
    // An entry with a source is stored with an empty target, which Restore skips; entries without
    // one keep their current value as the target.
    for (const DropEntry& entry : source->SavedDrops())
        if (entry.item && !entry.item->name.empty())
            drops.push_back({entry.item->name, entry.source ? std::string() : entry.current});
    return true;
}

// A state is taken back only when at least one target kept a value and
// every kept value finds its record and room item again; otherwise the
// game deals afresh rather than opening with blank targets.
bool DropSaveData::Restore(HOMMinigameBase& minigame)
{
    DropSaveSource* source = SourceOf<DropSaveSource>(minigame);
    if (!source || !minigame.room)
        return false;
    // The drops are rebuilt before the first is restored, and RestoreDrop then runs one drop at a
    // time, so earlier drops may already be in place when a later one fails. A caller that gets
    // false has to set the drops up anew.
    source->RebuildDrops();
    int32_t restored = 0;
    for (const Drop& stored : drops) {
        if (stored.target.empty())
            continue;
        if (!source->RestoreDrop(stored.piece, stored.target)) {
            LOG_MSG(util::MSG_ERROR, "hom_minigame_savedata")
                << "Failed to resume minigame due to missing item '" << stored.piece << "' !!";
            return false;
        }
        ++restored;
    }
    // A record whose targets are all empty restores nothing and gives false; one kept target out
    // of three is enough for true.
    return restored > 0;
}

bool DropSaveData::WritePayload(util::AbstractFile& file, const AbstractMinigameSave& record)
{
    const auto& self = static_cast<const DropSaveData&>(record);
    if (!WriteCount(file, self.drops.size()))
        return false;
    for (const Drop& drop : self.drops)
        if (!WriteText(file, drop.piece) || !WriteText(file, drop.target))
            return false;
    return true;
}

bool DropSaveData::ReadPayload(vfs::FileData& data, AbstractMinigameSave& record)
{
    auto& self = static_cast<DropSaveData&>(record);
    uint32_t count = 0;
    if (!ReadCount(data, 2 * kText, count))
        return false;
    self.drops.resize(count);
    for (Drop& drop : self.drops)
        if (!ReadText(data, drop.piece) || !ReadText(data, drop.target))
            return false;
    return true;
}

// --- The kinds by key ------------------------------------------------------------------------------

namespace minigame_save {

namespace {

// Makers hand back a plain owning pointer, which the registry then puts into a unique_ptr.
template <typename Record>
AbstractMinigameSave* Make(const HOMMinigameSaveData::MINIGAME_SAVE& entry, MinigameReadFn read, MinigameWriteFn write)
{
    return new Record(entry.key, read, write);
}

// The family is a template argument, so each instance is a plain function whose address fits
// CreateFn, with the family and the log name fixed inside it.
template <int32_t Family>
AbstractMinigameSave* MakeValue(const HOMMinigameSaveData::MINIGAME_SAVE& entry, MinigameReadFn read,
                                MinigameWriteFn write)
{
    const char* source = Family == 14   ? "hom_minigame_links_savedata"
                         : Family == 18 ? "hom_minigame_sequencer_savedata"
                                        : "hom_minigame_savedata";
    return new ValueSaveData(entry.key, read, write, Family, source);
}

// The maker and the payload functions come from the same Record, which the unchecked casts inside
// those functions depend on.
#define HO_KIND(key, Record) {key, &Make<Record>, &Record::ReadPayload, &Record::WritePayload}
#define VALUE_KIND(key, family) {key, &MakeValue<family>, &ValueSaveData::ReadPayload, &ValueSaveData::WritePayload}

// A key is matched without regard to case against what KindOf gives, and it goes into the save as
// text. Renaming one makes the records saved under the old key unknown, and Read then skips them.
// Several keys share a record type, but the key still keeps their records apart.
const RecordKind kKinds[] = {
    HO_KIND("colordrop", DropSaveData),
    HO_KIND("ho_normal", HOSaveData),
    HO_KIND("ho_extgroups", HOSaveData),
    HO_KIND("ho_pair", HOSaveData),
    HO_KIND("ho_multipair", HOSaveData),
    HO_KIND("ho_reverse", HOSaveData),
    HO_KIND("ho_reverse_uiset", HOSaveData),
    HO_KIND("ho_tabbed", HOSaveData),
    HO_KIND("ho_slave", HOSaveData),
    HO_KIND("ho_subset", HOSubsetSaveData),
    HO_KIND("ho_sequence", HOSubsetSaveData),
    HO_KIND("ho_inv", HOInventorySaveData),
    VALUE_KIND("timer", 0),
    VALUE_KIND("traceline", 0),
    VALUE_KIND("musicnotes", 18),
    VALUE_KIND("password", 18),
    VALUE_KIND("itemstates", 18),
    VALUE_KIND("untangle", 14),
    HO_KIND("pictureswap", HOMSwapSaveData),
    HO_KIND("partswap", HOMSwapSaveData),
};

#undef HO_KIND
#undef VALUE_KIND

} // namespace

const RecordKind* FindRecordKind(const std::string& key)
{
    for (const RecordKind& kind : kKinds)
        if (util::EqualsNoCase(kind.key, key))
            return &kind;
    return nullptr;
}

} // namespace minigame_save

} // namespace hom
