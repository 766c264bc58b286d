/*
 * Reads gear trains from a script file whose global tables are the records, not the numbered list
 * that DesignTable expects. LoadData runs the file and passes each train to ReadTrain, which fills
 * the train and its gears before adding it. Get() builds the shared table on its first call.
 */
#include "hom/tables/effects/complex_gears_data.h"

#include <utility>

#include "hom/tables/checked_row.h"
#include "hom/tables/global_records.h"

namespace hom {

ComplexGearsData& ComplexGearsData::Get()
{
    static ComplexGearsData table;
    return table;
}

void ComplexGearsData::LoadData()
{
    if (LoadScript(kFile))
        ReadGlobalRecords(*this, kFile, "train",
                          [this](const std::string& name, const luaplus::Value& train) { ReadTrain(name, train); });
}

void ComplexGearsData::ReadTrain(const std::string& name, const luaplus::Value& train)
{
    auto* info = new GearTrainInfo;
    info->Name = name;
    const CheckedRow row(kFile, name, train);
    // Passing the field's own value as the default leaves the number in the struct's initialiser:
    // without a RotateSpeed key the train keeps 360.
    info->RotateSpeed = row.Float("RotateSpeed", info->RotateSpeed);
    info->RotateTime = row.Float("RotateTime", info->RotateTime);
    info->StepC = row.Int("StepC", info->StepC);
    info->StepRatio = row.Float("StepRatio", info->StepRatio);
    info->StepSound = row.String("StepSound", "");
    info->KeywordDone = row.String("KeywordDone", "");
    info->Persistent = row.Bool("Persistent", false);
    // Gears are appended in the order they are visited, which matters because a Link names an
    // earlier gear.
    row.ForEachRow("Gears", "gear", [info](const CheckedRow& gearRow) {
        GearInfo gear;
        gear.Item = gearRow.String("Item", "");
        gear.Link = gearRow.String("Link", "");
        gear.KeywordStart = gearRow.String("KeywordStart", "");
        gear.KeywordStop = gearRow.String("KeywordStop", "");
        gear.GearRatio = gearRow.Float("GearRatio", gear.GearRatio);
        gear.AutoStart = gearRow.Bool("AutoStart", false);
        info->Gears.push_back(std::move(gear));
    });
    AddRecord(name, info);
}

} // namespace hom
