#pragma once
// Named sets of items: item lists ("infos/itemlist.lua", "ItemList"), whose
// entries of one name form one list; item groups with their count texts
// ("infos/groups.lua", "Groups"); and inventory group filters
// ("infos/inventory_groups.lua", "InventoryGroups"). Built on first use.
#include <cstdint>
#include <string>
#include <vector>

#include "hom/tables/design_table.h"

namespace hom {

class ItemData;

struct ItemListEntry {
    // True when the item name belongs to the entry: a group entry asks the
    // item table (with useGroups), a variant entry its numbered names.
    bool Matches(const std::string& itemName, bool useGroups) const;
    bool Matches(const std::string& itemName, bool useGroups, const ItemData& items) const;

    std::string item;
    std::string customData;
    std::string appData;
    int32_t variationC = 0;
    int32_t initialVariation = -1;
    int32_t roundMin = -1;
    int32_t roundMax = -1;
    int32_t groupC = -1;
    bool isGroup = false;
    bool isExternal = false;
    bool isStatic = false;
    bool hideIfUnused = false;
    // Kept as written for the parameter-set and string-set readers.
    std::string params;
    std::string imageSet;
    int32_t fromIdx = -1;
    int32_t toIdx = -1;

    // Position in its list and ordinal among all entries of the file.
    int32_t position = 0;
    int32_t ordinal = 0;
};

struct ItemListInfo {
    std::string name;
    std::vector<ItemListEntry> entries;
};

class ItemListData : public DesignTable<ItemListInfo, ItemListData> {
public:
    static constexpr const char* kFile = "infos/itemlist.lua";
    static constexpr const char* kTable = "ItemList";

    ItemListData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;

private:
    int32_t lastOrdinal_ = -1;
};

struct ItemGroupInfo {
    // The localized count text: Plural above 1, Singular above 0, else Zero;
    // without one, the fallback name or the group's name.
    std::u16string GetCountText(int32_t count, const std::string& fallbackName) const;

    std::string name;
    std::string description;
    std::string singular;
    std::string plural;
    std::string zero;
};

class ItemGroupData : public DesignTable<ItemGroupInfo, ItemGroupData> {
public:
    static constexpr const char* kFile = "infos/groups.lua";
    static constexpr const char* kTable = "Groups";

    ItemGroupData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

struct InventoryGroupInfo {
    // True when the groups hold every white-listed name and no black-listed
    // one; false for no list.
    bool Accepts(const std::vector<std::string>* groups) const;

    std::string name;
    std::vector<std::string> whiteList;
    std::vector<std::string> blackList;
};

class InventoryGroupData : public DesignTable<InventoryGroupInfo, InventoryGroupData> {
public:
    static constexpr const char* kFile = "infos/inventory_groups.lua";
    static constexpr const char* kTable = "InventoryGroups";

    InventoryGroupData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

} // namespace hom
