#include "hom/tables/effects/complex_light_data.h"

#include <algorithm>

#include "engine/util/log.h"
#include "hom/tables/checked_row.h"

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
    fileRead = true;
    // Byte order makes the reading, and which of two clashing names wins,
    // the same on every run whatever Lua's hash order.
    std::vector<std::pair<std::string, luaplus::Value>> puzzles;
    for (const luaplus::Value::Pair& global : GetState()->Globals().Pairs())
        if (global.key.IsString() && global.value.IsTable())
            puzzles.emplace_back(global.key.ToString(), global.value);
    std::sort(puzzles.begin(), puzzles.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [name, puzzle] : puzzles)
        ReadPuzzle(name, puzzle);
}

void ComplexLightData::ReadPuzzle(const std::string& name, const luaplus::Value& puzzle)
{
    if (const ComplexLightInfo* kept = Find(name)) {
        LOG_MSG(util::MSG_BADDATA, "named_set") << "Duplicate named set key: " << name << " (" << kFile
                                                << " puzzle " << name << " is dropped; " << kept->Name
                                                << " keeps the key)";
        return;
    }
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
    info->FadeOutTime = row.Float("FadeOutTime", info->FadeOutTime);
    info->ToggleLights = row.Bool("ToggleLights", false);
    const luaplus::Value lights = row.Table("Lights");
    const int32_t count = lights.Count();
    for (int32_t i = 1; i <= count; ++i) {
        const luaplus::Value entry = lights.Entry(i);
        if (!entry.IsTable())
            continue;
        const CheckedRow lightRow(kFile, name + " light " + std::to_string(i), entry);
        ComplexLightEntryInfo light;
        light.Item = lightRow.String("Item", "");
        light.Keyword = lightRow.String("Keyword", "");
        light.Image = lightRow.String("Image", "");
        info->Lights.push_back(std::move(light));
    }
    AddRecord(name, info);
}

} // namespace hom
