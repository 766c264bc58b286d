/*
 * Makes one record of each entry handed to ReadEntry, with a text for every event key.
 */
#include "hom/tables/itemanim/effect_anim_data.h"

#include "hom/tables/checked_row.h"

namespace hom {

// Indexed by Event, so the order must follow the enum: place 4 is "OnMove" and kOnMove is 4.
const char* const EffectAnimInfo::kEventNames[kEventCount] = {"OnStart",   "OnEnd",   "OnReveal", "OnRemove",
                                                              "OnMove",    "OnCorrect", "OnWrong", "OnSwap",
                                                              "OnChange",  "OnToggle", "OnRotate"};

EffectAnimData::EffectAnimData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

void EffectAnimData::ReadEntry(const luaplus::Value& entry)
{
    const CheckedRow row(kFile, EntryPosition(), entry);
    auto* info = new EffectAnimInfo;
    info->Name = row.String("Name", "");
    // A key the row lacks leaves that event's text empty.
    for (int32_t event = 0; event < EffectAnimInfo::kEventCount; ++event)
        info->texts[event] = row.String(EffectAnimInfo::kEventNames[event], "");
    AddRecord(info->Name, info);
}

} // namespace hom
