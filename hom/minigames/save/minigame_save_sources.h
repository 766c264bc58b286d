#pragma once
// What the save records take from the minigame families and put back: each
// family's base implements its side; a record finds it on the minigame it
// is given (a minigame of another family has none, and the record fails).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace hom {

class HOMItem;
struct ItemGroupInfo;
struct ItemInfo;
struct WaypointInfo;

// The hidden-object kinds.
struct HOItemEntry {
    HOMItem* item = nullptr;
    const ItemInfo* info = nullptr;
    bool found = false;
};
struct HOGroupEntry {
    const ItemGroupInfo* group = nullptr;
    std::array<int32_t, 3> counters{}; // found, to find, available in the room
    std::vector<HOMItem*> roomItems;
    std::vector<const ItemInfo*> itemInfos;
    std::vector<std::string> extras;
};
// An entry of a subset kind's pool or active subset: an item or a group.
struct HOSubsetEntry {
    HOItemEntry* item = nullptr;
    HOGroupEntry* group = nullptr;
    int32_t slot = 0;
};
class HOSaveSource {
public:
    virtual ~HOSaveSource() = default;
    virtual std::vector<HOItemEntry>& SavedItems() = 0;
    virtual std::vector<HOGroupEntry>& SavedGroups() = 0;
    virtual std::array<int32_t, 4>& SavedCounters() = 0;
    // A restored room item, found or still to find.
    virtual void RestoreFound(HOMItem* item) = 0;
    virtual void RestoreToFind(HOMItem* item) = 0;
    // The subset kinds: the waiting pool and the active subset.
    virtual std::vector<HOSubsetEntry>* SubsetPool() { return nullptr; }
    virtual std::vector<HOSubsetEntry>* SubsetActive() { return nullptr; }
    // The inventory kind's list.
    virtual std::vector<const ItemInfo*>* InventoryList() { return nullptr; }
};

// The swap kinds: a piece as its record keeps it.
struct SwapPiece {
    HOMItem* item = nullptr;
    int32_t node = -1; // index of the piece's place entry in the item list
    WaypointInfo* waypoint = nullptr;
    float rotationOffset = 0.0f; // the waypoint's rotation when the piece was made
    int32_t rotationStep = 0;
    int32_t correctSlot = 0; // the place the piece stands on
    math::Vec2 position;     // the item's position, relative to its parent
};
class SwapSaveSource {
public:
    virtual ~SwapSaveSource() = default;
    // The number of item-list nodes; 0 without a node list.
    virtual int32_t NodeCount() const = 0;
    // Every piece with an item and a place entry, in piece order; a node of
    // -1 is an entry the list does not hold.
    virtual std::vector<SwapPiece> SavedPieces() = 0;
    // The whole restored arrangement replaces the pieces, in this order.
    virtual void RestorePieces(const std::vector<SwapPiece>& restored) = 0;
};

// The kinds whose state is one number: the link kinds' round, the
// sequencer kinds' stage, the timer and trace-line kinds.
class ValueSaveSource {
public:
    virtual ~ValueSaveSource() = default;
    virtual int32_t SavedValue() const = 0;
    // False when the value cannot be taken back.
    virtual bool RestoreValue(int32_t value) = 0;
};

// The drop kinds: a record with an item, as the save keeps it.
struct DropEntry {
    HOMItem* item = nullptr;
    std::string current; // the value a target shows; empty for a source
    bool source = false;
};
class DropSaveSource {
public:
    virtual ~DropSaveSource() = default;
    // Every record with an item, in record order.
    virtual std::vector<DropEntry> SavedDrops() = 0;
    // The records built afresh from the item list.
    virtual void RebuildDrops() = 0;
    // The first record whose item bears the name (case ignored) takes its
    // item anew from the room by that name and shows the value; false when
    // no record or no room item has the name.
    virtual bool RestoreDrop(const std::string& itemName, const std::string& value) = 0;
};

} // namespace hom
