#pragma once
// What the logic functions and the test actions ask of the player's progress,
// which is kept by subsystems built after them: the checkpoint tracker, the
// chapters, the goals and the global hint the game state picks. Until the
// progress side is installed nothing is done, ready or started and there is
// no chapter and no hint.
#include <string>

#include "engine/ui/service_slot.h"

namespace hom {

struct ChapterInfo;
struct GlobalHintView;

class ProgressLogicLinks : public ui::ServiceSlot<ProgressLogicLinks> {
public:
    virtual ~ProgressLogicLinks() = default;

    // The tracker's answers for the checkpoint of that name.
    virtual bool IsCheckpointDone(const std::string& /*name*/, bool /*orPassedMilestone*/, bool /*withinGroup*/)
    {
        return false;
    }
    virtual bool IsCheckpointReady(const std::string& /*name*/, bool /*strict*/, bool /*withSubGroup*/)
    {
        return false;
    }
    virtual const ChapterInfo* CurrentChapter() { return nullptr; }
    // The goal or goal set of that name; false as well when there is no
    // such goal or no goal manager.
    virtual bool IsGoalStarted(const std::string& /*name*/) { return false; }
    virtual bool IsGoalDone(const std::string& /*name*/) { return false; }
    virtual bool IsGoalSetStarted(const std::string& /*name*/) { return false; }
    virtual bool IsGoalSetDone(const std::string& /*name*/) { return false; }
    // The global hint the active game state picks now; null without one.
    virtual const GlobalHintView* CurrentGlobalHint() { return nullptr; }
};

} // namespace hom
