/*
 * Reads light puzzles from a script file that defines one global table for each. LoadData runs the
 * file, notes in fileRead that it ran and passes each puzzle to ReadPuzzle. The record joins the
 * set only after its fields and its list of lights are complete.
 */
#include "hom/tables/effects/complex_light_data.h"

#include <utility>

#include "hom/tables/checked_row.h"
#include "hom/tables/global_records.h"

namespace hom {

ComplexLightData& ComplexLightData::Get()
{
    static ComplexLightData table;
    return table;
}

void ComplexLightData::LoadData()
{
    if (!LoadScript(kFile))
        return;
    // Set before the puzzles are read, so a file without a single puzzle still counts as read. A
    // failed LoadScript returns above and does not set it.
    fileRead = true;
    ReadGlobalRecords(*this, kFile, "puzzle",
                      [this](const std::string& name, const luaplus::Value& puzzle) { ReadPuzzle(name, puzzle); });
}

void ComplexLightData::ReadPuzzle(const std::string& name, const luaplus::Value& puzzle)
{
    auto* info = new ComplexLightInfo;
    info->Name = name;
    const CheckedRow row(kFile, name, puzzle);
    info->LightImg = row.String("LightImg", "");
    info->LightItem = row.String("LightItem", "");
    info->LightCursor = row.String("LightCursor", "");
    // Only a puzzle with a cursor of its own keeps it across rooms.
    if (!info->LightCursor.empty())
        info->PersistentCursor = row.Bool("PersistentCursor", false);
    info->KeywordDone = row.String("KeywordDone", "");
    // Without the key the struct's 0.5 stays.
    info->FadeOutTime = row.Float("FadeOutTime", info->FadeOutTime);
    info->ToggleLights = row.Bool("ToggleLights", false);
    row.ForEachRow("Lights", "light", [info](const CheckedRow& lightRow) {
        ComplexLightEntryInfo light;
        light.Item = lightRow.String("Item", "");
        light.Keyword = lightRow.String("Keyword", "");
        light.Image = lightRow.String("Image", "");
        info->Lights.push_back(std::move(light));
    });
    AddRecord(name, info);
}

} // namespace hom
