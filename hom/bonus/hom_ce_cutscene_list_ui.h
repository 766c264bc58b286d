#pragma once
// The bonus area's cutscene page "cutscene_list": the cutscenes of the
// cutscene table, and picking one replays it as a story in the cutscene
// replay state, which comes back to this list afterwards. An entry is
// open in cheat mode, once unlocked, or once bought. "Reload scripts"
// replaces the table's records: the list lets go of its rows first and
// fills them again when it shows. The game derives its own list from it.
#include <string>
#include <vector>

#include "hom/bonus/hom_ce_content_data.h"
#include "hom/bonus/hom_ce_replay_list_ui.h"

namespace hom {

class HOMCECutsceneListUI : public HOMCEReplayListUI<CutsceneInfo> {
public:
    static constexpr const char* kName = "cutscene_list";

    HOMCECutsceneListUI();
    ~HOMCECutsceneListUI() override;

    std::string GetName() const override { return kName; }
    bool IsAccessible(const CutsceneInfo* entry) override;

protected:
    int32_t KindId() const override;
    HOMGameState* ReplayState() const override;
    bool& ReplayStarted() override;
    void CollectEntries(std::vector<CutsceneInfo*>& out) override;

private:
    static void OnTableReloading(CutsceneData* table, void* self, void* user);
};

} // namespace hom
