/*
 * Turns script rows into the records of two tables. Both readers allocate a record, fill it and
 * hand it to AddRecord under the item it is looked up by; list texts are cut into separate names
 * on the way.
 */
#include "hom/tables/items/prerequisite_data.h"

#include "engine/script/lua_readers.h"
#include "engine/util/tokenizer.h"
#include "hom/tables/table_fields.h"

namespace hom {

using script::GetString;

PrerequisiteData::PrerequisiteData() : DesignTable(kFile, kTable, TableRead::PerRecord) { Build(); }

void PrerequisiteData::ReadEntry(const luaplus::Value& e)
{
    auto* rule = new PrerequisiteInfo;
    rule->Item = GetString(e, "Item", "");
    rule->Inventory = GetString(e, "Inventory", "");
    rule->MouseItem = GetString(e, "MouseItem", "");
    rule->Keyword = GetString(e, "Keyword", "");
    rule->FailTooltip = GetString(e, "FailTooltip", "");
    rule->FailAction = GetString(e, "FailAction", "");
    rule->ReturnFail = GetFlag(e, "ReturnFail", false);
    rule->BlockDrag = GetFlag(e, "BlockDrag", false);
    // Either separator cuts: "lamp|door" and "lamp,door" both give two names.
    rule->ItemVisible = util::Tokenize(GetString(e, "ItemVisible", ""), ",|");
    rule->ItemHidden = util::Tokenize(GetString(e, "ItemHidden", ""), ",|");
    rule->ItemState = util::Tokenize(GetString(e, "ItemState", ""), ",|");
    rule->ItemVolume = util::Tokenize(GetString(e, "ItemVolume", ""), ",|");
    AddRecord(rule->Item, rule);
}

HOHintPrerequisiteData::HOHintPrerequisiteData() : DesignTable(kFile, kTable, TableRead::PerRecord) { Build(); }

void HOHintPrerequisiteData::ReadEntry(const luaplus::Value& e)
{
    // The braces fill the struct by position, so RoomItem must stay declared before HOUIItem.
    auto* pair = new HOHintPrerequisiteInfo{GetString(e, "RoomItem", ""), GetString(e, "HOUIItem", "")};
    // The table has not taken the pair yet, so it is deleted here. Its RoomItem stays free for a
    // later row that does name a HOUIItem.
    if (pair->HOUIItem.empty()) {
        delete pair;
        return;
    }
    AddRecord(pair->RoomItem, pair);
}

} // namespace hom
