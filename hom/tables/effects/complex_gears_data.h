#pragma once
// The gear trains of "infos/complex_gears.lua": the file defines one global
// table per train, named by the train. Read on first use. A key of the
// wrong type takes its default with a line naming the file, the train (and
// the gear) and the key; of two trains whose names differ only in case, the
// one first in byte order keeps the name and the other is dropped with a
// line. Globals that are not tables are no trains.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/script/state_data_abstract.h"

namespace hom {

struct GearInfo {
    std::string Item;
    // The item of an earlier gear that drives this one; empty: a root.
    std::string Link;
    // Keywords whose levels start and stop a root gear.
    std::string KeywordStart;
    std::string KeywordStop;
    // Factor on the turn; negative turns the other way.
    float GearRatio = 1.0f;
    // A root that starts with the train.
    bool AutoStart = false;
};

struct GearTrainInfo {
    std::string Name;
    // Degrees per step (stepped) or per RotateTime (continuous).
    float RotateSpeed = 360.0f;
    float RotateTime = 1.0f;
    // Above 1: stepped.
    int32_t StepC = 0;
    // Share of a step in which its turn happens.
    float StepRatio = 0.25f;
    std::string StepSound;
    std::string KeywordDone;
    // Roots keep their last angle at the end.
    bool Persistent = false;
    std::vector<GearInfo> Gears;
};

class ComplexGearsData : public script::StateDataAbstract<GearTrainInfo> {
public:
    static constexpr const char* kFile = "infos/complex_gears.lua";

    static ComplexGearsData& Get();

    ComplexGearsData() { Build(); }
    void LoadData() override;

private:
    void ReadTrain(const std::string& name, const luaplus::Value& train);
};

} // namespace hom
