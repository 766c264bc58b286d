/*
 * Loads the watched scenes in two passes over one script file. ReadEntry turns a table row into a
 * record with texts, then LoadData walks the list of bare names and adds a record for those not
 * yet known, all in one table keyed by scene name.
 */
#include "hom/tables/presentation/noninteractive_scenes_data.h"

#include "engine/util/log.h"
#include "hom/tables/checked_row.h"

namespace hom {

NonInteractiveScenesData::NonInteractiveScenesData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

void NonInteractiveScenesData::LoadData()
{
    // The rows must come first: a listed name then finds its row, whereas the other way round the
    // record without texts would be there before the row with them.
    DesignTable::LoadData();
    if (!GetState())
        return;
    const luaplus::Value names = GetObject(kCutscenes);
    // The list is optional, so nil ends the load without a message.
    if (names.IsNil())
        return;
    if (!names.IsTable()) {
        LOG_MSG(util::MSG_BADDATA, "hom_data") << kFile << ": " << kCutscenes << " is no list of names";
        return;
    }
    const int32_t count = names.Count();
    for (int32_t i = 1; i <= count; ++i) {
        const luaplus::Value name = names.Entry(i);
        if (!name.IsString()) {
            // A nil gap passes silently; a value of another type is logged.
            if (!name.IsNil())
                LOG_MSG(util::MSG_BADDATA, "hom_data") << kFile << ": " << kCutscenes << " entry " << i
                                                      << " is no name";
            continue;
        }
        const std::string text = name.ToString();
        FindOrAdd(text, [&text] {
            auto* scene = new NonInteractiveScenesInfo;
            scene->Name = text;
            return scene;
        });
    }
}

void NonInteractiveScenesData::ReadEntry(const luaplus::Value& e)
{
    const CheckedRow row(kFile, EntryPosition(), e);
    auto* scene = new NonInteractiveScenesInfo;
    scene->Name = row.String("Name", "");
    scene->TextTop = row.String("TextTop", "");
    scene->FontTop = row.String("FontTop", NonInteractiveScenesInfo::kDefaultFont);
    scene->TextBottom = row.String("TextBottom", "");
    scene->FontBottom = row.String("FontBottom", NonInteractiveScenesInfo::kDefaultFont);
    AddRecord(scene->Name, scene);
}

} // namespace hom
