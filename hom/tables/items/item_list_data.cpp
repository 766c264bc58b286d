/*
 * Builds item lists, item groups and inventory filters, and answers questions about them. List
 * entries of one name collect in one list, where a numbered run is expanded into separate entries
 * while reading, but a variant count stays a number until Matches tries the names. Group entries
 * are resolved through the item table at match time. Item and inventory groups are stored one
 * record per entry.
 */
#include "hom/tables/items/item_list_data.h"

#include "engine/script/lua_readers.h"
#include "engine/util/log.h"
#include "engine/util/string_format.h"
#include "engine/util/string_params.h"
#include "engine/util/string_utils.h"
#include "engine/util/utf.h"
#include "hom/sys_opt/icon_policy.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/table_fields.h"

namespace hom {

using script::GetInt;
using script::GetString;

namespace {

// A numbered run or a count of variants beyond what three digits number is
// a typo (ToIdx 1000000, VariationC 50000000); it is cut rather than
// filling the memory or making every match format millions of names.
constexpr int32_t kLongestRun = 1000;

} // namespace

bool ItemListEntry::Matches(const std::string& itemName, bool useGroups) const
{
    // Fetches the shared item table even for entries that are not groups; the other overload lets
    // the caller supply the table.
    return Matches(itemName, useGroups, ItemData::Get());
}

bool ItemListEntry::Matches(const std::string& itemName, bool useGroups, const ItemData& items) const
{
    if (itemName.empty())
        return false;
    // A group entry asked this way is decided by the item's groups alone, and an item without a
    // record does not match. With useGroups off, it is compared by name like any other entry.
    if (isGroup && useGroups) {
        const ItemInfo* record = items.Find(itemName);
        return record && record->InGroup(item);
    }
    // Covers negative counts too, which the reader stores unchanged.
    if (variationC < 1)
        return util::EqualsNoCase(itemName, item);
    // VariationC 3 tries the names numbered 1, 2 and 3. Each try formats a string, so the cost
    // grows with the count.
    for (int32_t variant = 1; variant <= variationC; ++variant)
        if (util::EqualsNoCase(itemName, IndexedName(item, -1, variant)))
            return true;
    return false;
}

// lastOrdinal_ already holds its initial -1 when Build starts in the body, so the first entry gets
// ordinal 0.
ItemListData::ItemListData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

void ItemListData::ReadEntry(const luaplus::Value& e)
{
    const std::string listName = GetString(e, "Name", "");
    ItemListEntry entry;
    entry.item = GetString(e, "Item", "");
    // Tested before FindOrAdd, so an entry without an item does not leave an empty list behind.
    if (listName.empty() || entry.item.empty())
        return;
    ItemListInfo* list = FindOrAdd(listName, [&] { return new ItemListInfo{listName, {}}; });
    entry.customData = GetString(e, "CustomData", "");
    entry.appData = GetString(e, "AppData", "");
    entry.variationC = GetInt(e, "VariationC", 0);
    if (entry.variationC > kLongestRun) {
        LOG_MSG(util::MSG_BADDATA, "hom_data") << kFile << ": the variants of " << entry.item << " in list "
                                               << listName << " are cut to " << kLongestRun;
        entry.variationC = kLongestRun;
    }
    entry.initialVariation = GetInt(e, "InitialVariation", -1);
    entry.roundMin = GetInt(e, "RoundMin", -1);
    entry.roundMax = GetInt(e, "RoundMax", -1);
    entry.groupC = GetInt(e, "GroupC", -1);
    entry.isGroup = GetFlag(e, "IsGroup", false);
    entry.isExternal = GetFlag(e, "IsExternal", false);
    entry.isStatic = GetFlag(e, "IsStatic", false);
    entry.hideIfUnused = GetFlag(e, "HideIfUnused", false);
    entry.params = GetString(e, "Params", "");
    entry.imageSet = GetString(e, "ImageSet", "");
    entry.fromIdx = GetInt(e, "FromIdx", -1);
    entry.toIdx = GetInt(e, "ToIdx", -1);

    // The position is the list's size before the push, while the ordinal runs on across lists. Two
    // entries in list A followed by one in B get positions 0, 1, 0 and ordinals 0, 1, 2.
    auto append = [&](ItemListEntry&& added) {
        added.position = static_cast<int32_t>(list->entries.size());
        added.ordinal = ++lastOrdinal_;
        list->entries.push_back(std::move(added));
    };
    // Missing indices read as -1, so an entry without FromIdx, or with FromIdx 5 and no ToIdx, is
    // added once under its plain name. FromIdx 5 with ToIdx 5 is a run of one and gets a number.
    if (entry.fromIdx < 0 || entry.toIdx < entry.fromIdx) {
        append(std::move(entry));
        return;
    }
    // Both ends are at least 0 here, so the difference cannot overflow. 0 to 999 is exactly 1000
    // items and stays; 0 to 1000 is cut to end at 999.
    if (entry.toIdx - entry.fromIdx >= kLongestRun) {
        LOG_MSG(util::MSG_BADDATA, "hom_data") << kFile << ": the run of " << entry.item << " in list " << listName
                                               << " is cut to " << kLongestRun << " items";
        entry.toIdx = entry.fromIdx + kLongestRun - 1;
    }
    const std::string base = entry.item;
    // Counted wide so that a run ending at the largest int stops.
    for (int64_t number = entry.fromIdx; number <= entry.toIdx; ++number) {
        // Each copy keeps the other columns, including the bounds of the whole run; only name,
        // position and ordinal differ. FromIdx 3 and ToIdx 5 give three entries.
        ItemListEntry numbered = entry;
        numbered.item = IndexedName(base, static_cast<int32_t>(number), -1);
        append(std::move(numbered));
    }
}

// Each missing text falls through to the next test: a count of 5 without Plural uses Singular, and
// without that Zero. A negative count is treated like 0.
std::u16string ItemGroupInfo::GetCountText(int32_t count, const std::string& fallbackName) const
{
    const std::string number = util::IntToString(count, false);
    if (count > 1 && !plural.empty())
        return util::GetTextParam(plural, number);
    if (count > 0 && !singular.empty())
        return util::GetTextParam(singular, number);
    if (!zero.empty())
        return util::GetTextParam(zero, number);
    // The name is only converted to wide text, so the count does not appear in it.
    return util::Utf8ToWide(fallbackName.empty() ? name : fallbackName);
}

ItemGroupData::ItemGroupData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

void ItemGroupData::ReadEntry(const luaplus::Value& e)
{
    auto* group = new ItemGroupInfo;
    group->name = GetString(e, "Name", "");
    group->description = GetString(e, "Description", "");
    group->singular = GetString(e, "Singular", "");
    group->plural = GetString(e, "Plural", "");
    group->zero = GetString(e, "Zero", "");
    AddRecord(group->name, group);
}

bool InventoryGroupInfo::Accepts(const std::vector<std::string>* groups) const
{
    // Null is refused outright, whereas an empty list is still tested and passes if nothing is
    // white-listed.
    if (!groups)
        return false;
    // Every white-listed name is required: with "a" and "b" listed, groups holding just "a" are
    // refused. For the black list below, a single hit is enough.
    for (const std::string& wanted : whiteList)
        if (!util::ContainsNoCase(*groups, wanted))
            return false;
    for (const std::string& refused : blackList)
        if (util::ContainsNoCase(*groups, refused))
            return false;
    return true;
}

InventoryGroupData::InventoryGroupData() : DesignTable(kFile, kTable, TableRead::PerRecord) { Build(); }

void InventoryGroupData::ReadEntry(const luaplus::Value& e)
{
    auto* group = new InventoryGroupInfo;
    group->name = GetString(e, "Name", "");
    group->whiteList = ReadList(e, "WhiteList");
    group->blackList = ReadList(e, "BlackList");
    AddRecord(group->name, group);
}

} // namespace hom
