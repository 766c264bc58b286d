#pragma once
// The caches as the entry source of panels and room items: entries by type
// and file from the cache set, given back to it, the factory's kinds as the
// entry types, and new actor cutscenes. The policy object installs it when
// the game's data is loaded (ui::EffectEntrySource::Install).
#include <string>
#include <vector>

#include "engine/ui/effect_entries.h"

namespace cutscene {

class VFXEntrySource : public ui::EffectEntrySource {
public:
    static VFXEntrySource& Get();

    ui::EffectEntry* Acquire(const std::string& type, const std::string& file) override;
    // Entries this source did not hand out are left alone.
    void Release(ui::EffectEntry* entry) override;
    std::vector<std::string> EntryTypes() const override;
    // An empty actor cutscene.
    ui::ActorCutscene* CreateCutscene() override;
};

} // namespace cutscene
