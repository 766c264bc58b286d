/*
 * Passes requests for effect entries, entry types and actor cutscenes on to the program's cache
 * set, the list of kinds and the Cutscene class, keeping no state of its own.
 */
#include "engine/cutscene/vfx_entry_source.h"

#include "engine/cutscene/actors/cutscene.h"
#include "engine/cutscene/vfx_entry.h"
#include "engine/cutscene/vfx_entry_cache.h"

namespace cutscene {

VFXEntrySource& VFXEntrySource::Get()
{
    static VFXEntrySource source;
    return source;
}

ui::EffectEntry* VFXEntrySource::Acquire(const std::string& type, const std::string& file)
{
    return VFXEntryCacheSet::Get().Acquire(type, file);
}

void VFXEntrySource::Release(ui::EffectEntry* entry)
{
    // The cast gives null for a null entry or one of another class, and nothing happens then.
    if (auto* vfx = dynamic_cast<VFXEntry*>(entry))
        VFXEntryCacheSet::Get().Release(vfx);
}

std::vector<std::string> VFXEntrySource::EntryTypes() const
{
    std::vector<std::string> kinds;
    ListVFXEntryKinds(kinds);
    return kinds;
}

ui::ActorCutscene* VFXEntrySource::CreateCutscene() { return new Cutscene; }

} // namespace cutscene
