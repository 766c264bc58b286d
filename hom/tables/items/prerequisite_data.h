#pragma once
// What must hold before the player may touch an item
// ("infos/prerequisites.lua", "Prerequisites", at most one record per item,
// keyed by Item), and the pairs of a room item with the hidden-object list
// entry that its hint points at ("infos/ho_hint_prerequisites.lua",
// "HintPrerequisites", keyed by RoomItem). Read record by record on first
// use.
#include <string>
#include <vector>

#include "hom/tables/design_table.h"

namespace hom {

class HOMItem;
struct ItemInfo;

struct PrerequisiteInfo {
    std::string Item;      // the guarded item
    std::string Inventory; // must be in the inventory
    std::string MouseItem; // an item of another name must be carried
    std::string Keyword;   // keyword expression that must hold
    std::string FailTooltip;
    std::string FailAction; // run on the guarded item when the check fails
    bool ReturnFail = false; // handed back to the caller on failure
    bool BlockDrag = false;  // the check fails while dragging
    // Room items that must be visible, must not be visible, and whose
    // presence makes the guarded item's own state (volume) count.
    std::vector<std::string> ItemVisible, ItemHidden, ItemState, ItemVolume;
};

class PrerequisiteData : public DesignTable<PrerequisiteInfo, PrerequisiteData> {
public:
    static constexpr const char* kFile = "infos/prerequisites.lua";
    static constexpr const char* kTable = "Prerequisites";

    PrerequisiteData();

    // The two checks read the live inventory, carried item and save store,
    // so they are defined with the room (rooms/prerequisite_check.cpp).
    // Whether the player may interact with the room item now; a missing
    // item or one without a prerequisite passes. On failure, with
    // showFailure, the room shows FailTooltip and the item runs FailAction;
    // returnFail (when given) receives the record's ReturnFail.
    static bool CheckItem(HOMItem* item, bool* returnFail, bool showFailure, bool dragging);
    // The same check for a record alone, keyed by its name: the room rules
    // are skipped and nothing is shown.
    static bool CheckInfo(const ItemInfo* record);

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

struct HOHintPrerequisiteInfo {
    std::string RoomItem;
    std::string HOUIItem;
};

class HOHintPrerequisiteData : public DesignTable<HOHintPrerequisiteInfo, HOHintPrerequisiteData> {
public:
    static constexpr const char* kFile = "infos/ho_hint_prerequisites.lua";
    static constexpr const char* kTable = "HintPrerequisites";

    HOHintPrerequisiteData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

} // namespace hom
