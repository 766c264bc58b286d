#include "hom/tables/effects/complex_gears_data.h"

#include <algorithm>

#include "engine/util/log.h"
#include "hom/tables/checked_row.h"

namespace hom {

ComplexGearsData& ComplexGearsData::Get()
{
    static ComplexGearsData table;
    return table;
}

void ComplexGearsData::LoadData()
{
    if (!LoadScript(kFile))
        return;
    // The globals come in Lua's hash order: byte order makes the reading,
    // and which of two clashing names wins, the same on every run.
    std::vector<std::pair<std::string, luaplus::Value>> trains;
    for (const luaplus::Value::Pair& global : GetState()->Globals().Pairs())
        if (global.key.IsString() && global.value.IsTable())
            trains.emplace_back(global.key.ToString(), global.value);
    std::sort(trains.begin(), trains.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [name, train] : trains)
        ReadTrain(name, train);
}

void ComplexGearsData::ReadTrain(const std::string& name, const luaplus::Value& train)
{
    if (const GearTrainInfo* kept = Find(name)) {
        LOG_MSG(util::MSG_BADDATA, "named_set") << "Duplicate named set key: " << name << " (" << kFile
                                                << " train " << name << " is dropped; " << kept->Name
                                                << " keeps the key)";
        return;
    }
    auto* info = new GearTrainInfo;
    info->Name = name;
    const CheckedRow row(kFile, name, train);
    info->RotateSpeed = row.Float("RotateSpeed", info->RotateSpeed);
    info->RotateTime = row.Float("RotateTime", info->RotateTime);
    info->StepC = row.Int("StepC", info->StepC);
    info->StepRatio = row.Float("StepRatio", info->StepRatio);
    info->StepSound = row.String("StepSound", "");
    info->KeywordDone = row.String("KeywordDone", "");
    info->Persistent = row.Bool("Persistent", false);
    const luaplus::Value gears = row.Table("Gears");
    const int32_t count = gears.Count();
    for (int32_t i = 1; i <= count; ++i) {
        const luaplus::Value entry = gears.Entry(i);
        if (!entry.IsTable())
            continue;
        const CheckedRow gearRow(kFile, name + " gear " + std::to_string(i), entry);
        GearInfo gear;
        gear.Item = gearRow.String("Item", "");
        gear.Link = gearRow.String("Link", "");
        gear.KeywordStart = gearRow.String("KeywordStart", "");
        gear.KeywordStop = gearRow.String("KeywordStop", "");
        gear.GearRatio = gearRow.Float("GearRatio", gear.GearRatio);
        gear.AutoStart = gearRow.Bool("AutoStart", false);
        info->Gears.push_back(std::move(gear));
    }
    AddRecord(name, info);
}

} // namespace hom
