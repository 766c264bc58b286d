/*
 * Reads each named row into a record of four texts and three lists, using a CheckedRow for the
 * keys.
 */
#include "hom/tables/minigames/flex_ui_data.h"

#include "engine/util/tokenizer.h"
#include "hom/tables/checked_row.h"

namespace hom {

GenFlexUIData::GenFlexUIData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

void GenFlexUIData::ReadEntry(const luaplus::Value& e)
{
    const CheckedRow row(kFile, EntryPosition(), e);
    const std::string name = row.String("Name", "");
    // Tested before the allocation, so a nameless row leaves nothing to free.
    if (name.empty())
        return;
    auto* info = new GenFlexUIInfo;
    info->Name = name;
    info->Panel = row.String("Panel", "");
    info->CustomData = row.String("CustomData", "");
    info->AppData = row.String("AppData", "");
    // A module's argument may hold a list of its own (InvItems['a;b']).
    info->Modules = util::Tokenize(row.String("Modules", ""), ",;|", true, "[]");
    // Unlike Modules, these lists protect no brackets: "a;b|c" is cut into a, b and c.
    info->ShowWidgets = util::Tokenize(row.String("ShowWidgets", ""), ",;|");
    info->HideWidgets = util::Tokenize(row.String("HideWidgets", ""), ",;|");
    AddRecord(name, info);
}

} // namespace hom
