/*
 * Answers progress questions from the checkpoint manager, the goal manager and the active game
 * state. Goal and goal set questions share two helpers that turn a name into its table entry and
 * then run the given test of the goal manager on it. A missing goal manager or an unknown name
 * gives false, so a false answer does not prove that the goal exists.
 */
#include "hom/services/hom_progress_logic_links.h"

#include "hom/checkpoint/hom_checkpoint_manager.h"
#include "hom/checkpoint/hom_goal_manager.h"
#include "hom/checkpoint/store_chapter_progress.h"
#include "hom/game_state/hom_game_state.h"

namespace hom {

namespace {

// The goal is looked up only when there is a goal manager to ask.
bool GoalHolds(const std::string& name, bool (HOMGoalManager::*test)(const GoalInfo*))
{
    HOMGoalManager* goals = HOMGoalManager::Get();
    const GoalInfo* goal = goals ? GoalData::Get().FindGoal(name) : nullptr;
    // The test is a pointer to a member function, so started and done share this lookup and differ
    // only in the function passed in.
    return goal && (goals->*test)(goal);
}

bool SetHolds(const std::string& name, bool (HOMGoalManager::*test)(const GoalSet*))
{
    // The same steps as for a single goal, but the name is looked up among the goal sets.
    HOMGoalManager* goals = HOMGoalManager::Get();
    const GoalSet* set = goals ? GoalData::Get().Find(name) : nullptr;
    return set && (goals->*test)(set);
}

} // namespace

HOMProgressLogicLinks& HOMProgressLogicLinks::Get()
{
    static HOMProgressLogicLinks links;
    return links;
}

bool HOMProgressLogicLinks::IsCheckpointDone(const std::string& name, bool orPassedMilestone, bool withinGroup)
{
    return HOMCheckpointManager::Get().IsDone(name, orPassedMilestone, withinGroup);
}

bool HOMProgressLogicLinks::IsCheckpointReady(const std::string& name, bool strict, bool withSubGroup)
{
    return HOMCheckpointManager::Get().IsCheckpointReady(name, strict, withSubGroup);
}

// Without hom:: the name would find this method itself and call it without end.
const ChapterInfo* HOMProgressLogicLinks::CurrentChapter() { return hom::CurrentChapter(); }

bool HOMProgressLogicLinks::IsGoalStarted(const std::string& name)
{
    return GoalHolds(name, &HOMGoalManager::IsGoalStarted);
}

bool HOMProgressLogicLinks::IsGoalDone(const std::string& name) { return GoalHolds(name, &HOMGoalManager::IsGoalDone); }

bool HOMProgressLogicLinks::IsGoalSetStarted(const std::string& name)
{
    return SetHolds(name, &HOMGoalManager::IsSetStarted);
}

bool HOMProgressLogicLinks::IsGoalSetDone(const std::string& name) { return SetHolds(name, &HOMGoalManager::IsSetDone); }

const GlobalHintView* HOMProgressLogicLinks::CurrentGlobalHint()
{
    HOMGameState* state = HOMGameState::GetActive();
    // Null when no game state is active, so callers must test for it.
    return state ? state->PickGlobalHint() : nullptr;
}

} // namespace hom
