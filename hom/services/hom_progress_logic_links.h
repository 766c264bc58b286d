#pragma once
// The logic functions' and test actions' questions about progress as the
// program answers them: from the checkpoint manager, the store's chapter,
// the policy object's goal manager and the active game state's hint pick.
// The policy object installs it in its first stage, with the checkpoint
// manager.
#include "hom/actions/progress_logic_links.h"

namespace hom {

class HOMProgressLogicLinks : public ProgressLogicLinks {
public:
    static HOMProgressLogicLinks& Get();

    bool IsCheckpointDone(const std::string& name, bool orPassedMilestone, bool withinGroup) override;
    bool IsCheckpointReady(const std::string& name, bool strict, bool withSubGroup) override;
    const ChapterInfo* CurrentChapter() override;
    bool IsGoalStarted(const std::string& name) override;
    bool IsGoalDone(const std::string& name) override;
    bool IsGoalSetStarted(const std::string& name) override;
    bool IsGoalSetDone(const std::string& name) override;
    const GlobalHintView* CurrentGlobalHint() override;
};

} // namespace hom
