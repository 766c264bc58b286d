/*
 * Gathers gust entries into environments, several table rows to one record. ReadEntry finds or
 * creates the set for the row's Name, checks that the set really belongs to that name, and appends
 * the row's forces and timings to it. Rows named "Cave", "cave" and "Attic" thus give two sets,
 * the first with two entries.
 */
#include "hom/tables/effects/unified_environment_data.h"

#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/tables/checked_row.h"

namespace vfx {

VFXUniEnvData::VFXUniEnvData() : DesignTable(kFile, kTable, hom::TableRead::PerRecord) { Build(); }

void VFXUniEnvData::ReadEntry(const luaplus::Value& e)
{
    const hom::CheckedRow row(kFile, EntryPosition(), e);
    const std::string name = row.String("Name", "");
    if (name.empty())
        return;
    // The maker runs only when the key is new, so the set keeps the spelling of the row that
    // created it.
    VFXUniEnvSet* set = FindOrAdd(name, [&] {
        auto* made = new VFXUniEnvSet;
        made->Name = name;
        return made;
    });
    // The set keeps only the name's hash: another name of the same hash
    // must not add to its environment.
    if (!set)
        return;
    if (!util::EqualsNoCase(set->Name, name)) {
        LOG_MSG(util::MSG_BADDATA, "named_set") << "Duplicate named set key: " << name << " (" << kFile << " row "
                                                << EntryPosition() << " is dropped; " << set->Name
                                                << " keeps the key)";
        return;
    }
    // The row that created the set gets here too, so a new environment starts with one entry.
    VFXUniEnvEntry entry;
    entry.ForceX = row.Float("ForceX", 0.0f);
    entry.ForceY = row.Float("ForceY", 0.0f);
    entry.AttackTimeMin = row.Float("AttackTimeMin", 0.0f);
    entry.AttackTimeMax = row.Float("AttackTimeMax", 0.0f);
    entry.SustainTimeMin = row.Float("SustainTimeMin", 0.0f);
    entry.SustainTimeMax = row.Float("SustainTimeMax", 0.0f);
    entry.DecayTimeMin = row.Float("DecayTimeMin", 0.0f);
    entry.DecayTimeMax = row.Float("DecayTimeMax", 0.0f);
    entry.PauseTimeMin = row.Float("PauseTimeMin", 0.0f);
    entry.PauseTimeMax = row.Float("PauseTimeMax", 0.0f);
    entry.Gravity = row.Float("Gravity", 1.0f);
    set->Entries.push_back(entry);
}

} // namespace vfx
